#pragma once

#include "core/text/TextRef.h"

namespace engine {
class DirectionalLight;
struct Sky;
class Text;
}  // namespace engine

class CameraEffectHandler;

/// Builds the stored level of its mode, and no other, and sets the scene's rewards, light and weather for it.
class LevelManager : public Component {
public:
    struct LevelData {
        QX::Generics::TextRef title;
        QX::Generics::TextRef goal;
        /// The rings, enemies and pickups: off until the aircraft is there.
        Ref<SceneObject> levelObject;
        Ref<SceneObject> startPosition;
        int playerStartSpeed = 0;
        int startCutsceneIndex = 0;
        int finishCutsceneIndex = 0;
        bool isLandingMission = false;
        Ref<SceneObject> landingPostion;
        int levelCashReward = 0;
        int levelGemReward = 0;
        bool canChangeWeather = true;
        bool isNightMission = false;
        /// Kilometres.
        float levelDistance = 0;
        int lightningPresetIndex = 0;
    };

    /// What is left out is the sky's own.
    struct LightningPreset {
        Asset<Sky> skypbox;
        std::optional<Color> directionalLightColor;
        std::optional<float> directionalLightIntensity;
        std::optional<Color> fogColor;
        std::optional<float> fogIntensity;
    };

    /// In level order. Each has a `MissionLevel` on its root.
    std::vector<Asset<Template>> Levels;
    std::vector<LightningPreset> lightningPreset;
    Ref<CameraEffectHandler> cameraEffectHandler;
    Asset<Sky> NightShybox;
    Ref<DirectionalLight> directionalLight;
    Ref<Text> titleText;
    Ref<Text> goalText;

    int levelNumber = 0;
    LevelData currentLevelData;

    Ref<SceneObject> ReturnStartPointTransform() const { return currentLevelData.startPosition; }
    int ReturnPlayerStartSpeed() const { return currentLevelData.playerStartSpeed; }
    int ReturnStartCutsceneIndex() const { return currentLevelData.startCutsceneIndex; }
    int ReturnFinsihCutsceneIndex() const { return currentLevelData.finishCutsceneIndex; }
    bool ReturnIsLandingMission() const { return currentLevelData.isLandingMission; }
    Ref<SceneObject> ReturnLaningPivotTransform() const { return currentLevelData.landingPostion; }

    void EnableLevel();
    void EnableDisableWeather(bool status);
    void checkData() const override;
    /// Refuses a level whose `field` of its `MissionLevel` is no index into a list of `count` `what`.
    void checkLevelIndexes(std::string_view field, int count, std::string_view what) const;

protected:
    void onFirstRun() override;

private:
    void buildStoredLevel();
    void announceLevel() const;
    void makeNight() const;
    void applyLighting(const LightningPreset& preset) const;

    Ref<class MissionLevel> level_;
};

/// The root of a level's template.
class MissionLevel : public Component, public LevelManager::LevelData {
public:
    /// Raised once the level's objects are on.
    SceneEvent<> started;
};
