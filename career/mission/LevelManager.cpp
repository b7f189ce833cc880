#include "career/mission/LevelManager.h"

#include "career/mission/GameplayHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "career/weather/CameraEffectHandler.h"
#include "engine/render/sky/Environment.h"
#include "engine/ui/graphics/Text.h"

REGISTER(MissionLevel) {
    FIELDS(title, goal, levelObject, startPosition, playerStartSpeed, startCutsceneIndex, finishCutsceneIndex,
           isLandingMission, landingPostion, levelCashReward, levelGemReward, canChangeWeather, isNightMission,
           levelDistance, lightningPresetIndex, started);
}

REGISTER(LevelManager::LightningPreset) {
    FIELDS(skypbox, directionalLightColor, directionalLightIntensity, fogColor, fogIntensity);
}

REGISTER(LevelManager) {
    FIELDS(Levels, lightningPreset, cameraEffectHandler, NightShybox, directionalLight, titleText, goalText);
    METHODS(EnableLevel, EnableDisableWeather);
}

namespace {

/// By then the aircraft has been spawned and handed to the cameras and the throttle.
constexpr float kLevelDelay = 0.14F;

}  // namespace

void LevelManager::checkData() const {
    if (Levels.empty()) throw DataError("a mission scene needs at least one level");
}

void LevelManager::onFirstRun() {
    buildStoredLevel();
    announceLevel();
    if (currentLevelData.isNightMission) makeNight();
    SoundsManager::Instance->PlayGameplayMusicFromVehicleSelection();
    EnableDisableWeather(currentLevelData.canChangeWeather);
    callAfter(kLevelDelay, "EnableLevel");
    applyLighting(lightningPreset.at(currentLevelData.lightningPresetIndex));
}

void LevelManager::buildStoredLevel() {
    if (!hasIndex(Levels, playerPrefs().CurrentLevelIndex)) playerPrefs().CurrentLevelIndex = 0;
    levelNumber = playerPrefs().CurrentLevelIndex;
    level_ = instantiate(Levels[levelNumber], {.parent = object()}).get<MissionLevel>();
    currentLevelData = *level_;
}

void LevelManager::announceLevel() const {
    GameplayHandler& mission = *GameplayHandler::Instance;
    mission.rewardCashAmount = currentLevelData.levelCashReward;
    mission.rewardGemAmount = currentLevelData.levelGemReward;
    mission.UpdateDistanceText(currentLevelData.levelDistance);
    titleText->text = currentLevelData.title.text();
    goalText->text = currentLevelData.goal.text();
}

void LevelManager::makeNight() const {
    Environment::current()->sky = NightShybox;
    cameraEffectHandler->EnableDisableCameraFilterPack_Color_BrightContrastSaturation(true);
    directionalLight->object().setActive(false);
}

void LevelManager::applyLighting(const LightningPreset& preset) const {
    Environment& environment = *Environment::current();
    environment.sky = preset.skypbox;
    environment.fogColor = preset.fogColor;
    environment.fogDensity = preset.fogIntensity;
    directionalLight->color = preset.directionalLightColor.value_or(preset.skypbox->light);
    directionalLight->intensity = preset.directionalLightIntensity.value_or(preset.skypbox->lightIntensity);
}

void LevelManager::EnableDisableWeather(bool status) {
    cameraEffectHandler->CanChangeWeather = status;
}

void LevelManager::EnableLevel() {
    show(currentLevelData.levelObject, true);
    level_->started.raise();
}
