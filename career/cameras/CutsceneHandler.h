#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

/// Runs a briefing scene: plays the level's intro if it has one, or sends the wrong type of aircraft to the garage.
class CutsceneHandler : public Component {
public:
    struct TimelineData {
        bool isCutscene = false;
        /// The plane type that a level with an intro demands.
        int levelType = 0;
        std::vector<Ref<SceneObject>> ObjectsToEnable;
    };

    /// By level. A level beyond the list has no intro.
    std::vector<TimelineData> timelineData;
    Ref<SceneObject> loadingScreen;
    /// Children 3 and 4 of its first child are the pictures of a passenger plane and of a fighter jet.
    Ref<SceneObject> noticePanel;
    Ref<Text> noticeText;
    int NextSceneIndex = 0;
    bool isPlayCutscene = false;
    int missionIndex = 0;

    void CheckCutscene();
    void SkipCutScene();
    void SkipCutsceneNow();
    void LoadNextScene();
    void LoadMainMenu();
    void EnableDisableCutscene(bool status);
    void UpdateNoticePopupInfo(const std::string& text);
    void DisableAllNoticePanelImages();

    void checkData() const override;

protected:
    void onFirstRun() override;

private:
    void demandPlane(int type);
    void load(int buildIndex);
};
