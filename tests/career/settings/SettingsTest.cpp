/*
 * Works the settings panel as a player would and follows each value to the prefs, the mixer and
 * the quality level. open() builds a new panel, so what it shows comes from the stored values and
 * not from an earlier panel.
 */
#include "career/prefs/PlayerPrefHandler.h"
#include "career/settings/SettingsHandler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Quality.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

class SettingsTest : public GameTest {
protected:
    SettingsHandler& open() {
        build("- {use: ui/canvas, children: [{use: career/settings_panel}]}");
        frames();
        return the<SettingsHandler>();
    }
};

TEST_F(SettingsTest, ChangesApplyAtOnceAndComeBackAfterALaunch) {
    boot();
    SettingsHandler& settings = open();
    settings.musicSlider->setValue(-20);
    settings.sfxSlider->setValue(-10);
    // The volume is in the prefs and the mixer before Save() is called.
    EXPECT_EQ(playerPrefs().sfxVolume, -10);
    settings.arrowsSimpleToggle->setOn(true);
    settings.SetQualitySettings(2);
    EXPECT_EQ(mixer().level("volume_MenuMusic"), -20);
    settings.Save();

    reboot();
    SettingsHandler& reopened = open();
    EXPECT_EQ(reopened.musicSlider->value, -20);
    EXPECT_EQ(reopened.sfxSlider->value, -10);
    EXPECT_TRUE(reopened.arrowsSimpleToggle->isOn && !reopened.arrows8Toggle->isOn);
    EXPECT_EQ(quality().level(), 2);
}

TEST_F(SettingsTest, StoredValuesOutOfRangeFallBackAndTheQualityWraps) {
    boot();
    // 7 is beyond both ranges. The controls fall back to the eight arrows and the quality to Low.
    playerPrefs().qualitySettings = playerPrefs().controlsValue = 7;
    SettingsHandler& settings = open();
    EXPECT_TRUE(settings.arrows8Toggle->isOn);
    EXPECT_EQ(settings.qualityText->text, "Low");
    // One step below Low, level 0, wraps to High, and one step up from there returns to 0.
    settings.ChangeQualitySettings(-1);
    EXPECT_EQ(settings.qualityText->text, "High");
    settings.ChangeQualitySettings(1);
    EXPECT_EQ(quality().level(), 0);
}
