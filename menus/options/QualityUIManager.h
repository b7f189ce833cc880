#pragma once

#include "core/text/TextRef.h"

namespace QX::Generics {

class CurrentText;

/// The options page's choice of picture quality.
class QualityUIManager : public Component {
public:
    struct idText {
        std::string name;
        int listID = 0;
        int entryID = 2;
        int selectedQuality = 0;

        /// Data gives the folder and id as `text: pages.low`.
        void read(const Node& node, const ReadContext& context);
    };

    static inline Ref<QualityUIManager> instance;

    std::vector<idText> idTextList;
    Ref<CurrentText> qualityText;
    int currentSelectedQualityInIDTextList = 0;
    /// Raised whenever a level is displayed.
    SceneEvent<> InitQuality;

    bool B_InitQuality();
    void InitQualitySettingsOnScreen(int tmpQuality);
    void ChooseQualitySettings(int dir);
    void ExitAudioMenu();
    /// Makes the level the career's stored setting too, once the player has chosen one here.
    void storeChosenLevel();

    /// These only log: the level itself sets the shadow distance.
    void URPShadowDistanceLow(int value);
    void URPShadowDistanceMedium(int value);
    void URPShadowDistanceHigh(int value);
    void InitResolution() {}

private:
    void onCreate() override;

    bool hasChosen_ = false;
};

}  // namespace QX::Generics
