#pragma once

#include "core/Game.h"
#include "core/text/TextRef.h"

class VehicleLockManager;

namespace engine {
class Button;
class Picture;
class Text;
}  // namespace engine

/// Lets the player choose a mode and one of its levels, and starts the mission if the aircraft fits it.
class ModeLevelManager : public Component {
public:
    struct LevelData {
        QX::Generics::TextRef levelTitle;
        Asset<Picture> levelSprite;
        /// Until its stored status opens it.
        bool isLevelLocked = true;
        bool isLevelVahilceTypeDependent = false;
        int vehicleType = 0;

        int requiredType() const { return isLevelVahilceTypeDependent ? vehicleType : 0; }
    };

    struct ModeData {
        bool isModeLocked = false;
        /// Its parent has the mode's button.
        Ref<SceneObject> LockImage;
        /// The mode's briefing. Its missions are the scene after that.
        int NextSceneIndex = 0;
        std::vector<LevelData> levelData;
        Ref<SceneObject> selecetedImage;
    };

    std::vector<ModeData> modeData;
    /// The content of a scroll view.
    Ref<SceneObject> LevelContent;
    /// An inactive entry, laid out as `LevelEntry` says.
    Ref<SceneObject> LevelPrefab;
    Ref<Button> playButton;
    Ref<SceneObject> instructionPanel;
    Ref<SceneObject> noticePanel;
    Ref<Text> noticeText;
    Ref<VehicleLockManager> vehicleLockManager;

    void DisplayModeSelectionInfo();
    void SelectMode(int ModeIndex);
    void ModeSeleccted();
    void PopulateLevelsAgain();
    void SelectLevel(int LevelIndex);
    void LevelSelected();
    int ReturnCurrentLevelType() const;
    void LoadGameplayScene();
    void EnableDisableInstructionPanel(bool status);

    void checkData() const override;

private:
    void onFirstRun() override { DisplayModeSelectionInfo(); }
    void PopulateLevels();
    void addEntry(int level);
    void scrollTo(int level);
    void sendToGarage(int planeType);
    int currentMode() const;
    const std::vector<LevelData>& levels() const { return modeData[currentMode()].levelData; }
    int statusOf(int level) const;
    bool isOpen(int level) const { return !levels()[level].isLevelLocked || statusOf(level) != 0; }
    int levelToSelect() const;

    /// The selection marker of each entry.
    std::vector<Ref<SceneObject>> levelSelectedGameObject;
};
