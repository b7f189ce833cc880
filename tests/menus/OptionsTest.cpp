/*
 * Steps the language and the picture quality past both ends of their lists, and compares the label
 * on the options page with the value in the preferences.
 */
#include "engine/render/Quality.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/graphics/Text.h"
#include "menus/options/GOpUIManager.h"
#include "menus/options/QualityUIManager.h"
#include "tests/menus/PagesTest.h"

namespace {

class OptionsTest : public PagesTest {
protected:
    static std::string valueOf(const std::string& setting) {
        return part("Options/Page/Panel/" + setting + "/Control/Stepper/Value").get<Text>()->plainText();
    }
};

TEST_F(OptionsTest, BothSteppersWrapAroundAndStoreWhatTheyShow) {
    start();
    GOpUIManager& language = *GOpUIManager::instance;
    // From English at 0, one step back lands on 1, and the next step forward returns to 0.
    language.PreviousLanguage();
    EXPECT_EQ(valueOf("Language"), "Français");
    EXPECT_EQ(prefs().getInt("LG"), 1);
    language.NextLanguage();
    EXPECT_EQ(valueOf("Language"), "English");
    EXPECT_EQ(prefs().getInt("LG"), 0);

    QualityUIManager& picture = *QualityUIManager::instance;
    picture.InitQualitySettingsOnScreen(0);
    for (const auto& [step, level, label] : {std::tuple{-1, 2, "High"}, {1, 0, "Low"}}) {
        picture.ChooseQualitySettings(step);
        EXPECT_EQ(quality().level(), level);
        EXPECT_EQ(valueOf("Quality"), label);
        // The default of -1 tells a missing key apart from a stored level 0.
        EXPECT_EQ(prefs().getInt("QualitySetting", -1), level);
    }
}

}  // namespace
