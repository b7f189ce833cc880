/*
 * Builds the one level that the preferences point to and fits the scene to it. `checkData` reads
 * the level templates' plans without building them. `onFirstRun` builds the chosen level and
 * copies its fields into `currentLevelData`, from which the rewards, texts, weather switch and
 * lighting are then set. The level's own objects follow a moment later through `EnableLevel`,
 * which also raises `started`.
 */
#include "career/mission/LevelManager.h"

#include "career/mission/GameplayHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "career/weather/CameraEffectHandler.h"
#include "engine/render/sky/Environment.h"
#include "engine/scene/Template.h"
#include "engine/scene/loading/ObjectPlan.h"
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

/// The level is built only once its mission runs, so its fields are read as its files write them.
const Node& levelFields(const Asset<Template>& level) {
    const Node* fields = level->plan().components.find("MissionLevel");
    if (!fields) throw DataError(fmt::format("level {} has no MissionLevel on its root", level.name()));
    return *fields;
}

}  // namespace

void LevelManager::checkData() const {
    if (Levels.empty()) throw DataError("a mission scene needs at least one level");
    checkLevelIndexes("lightningPresetIndex", countOf(lightningPreset), "lighting presets");
}

void LevelManager::checkLevelIndexes(std::string_view field, int count, std::string_view what) const {
    for (const Asset<Template>& level : Levels) {
        const Node* written = levelFields(level).find(field);
        // A field that the level leaves out counts as 0. With an empty list even that is refused,
        // since 0 < 0 does not hold.
        const int index = written ? written->whole() : 0;
        if (index >= 0 && index < count) continue;
        const std::string problem = fmt::format("{} {} names none of the {} {}", field, index, count, what);
        // A written value is reported through its own node. One that was left out has no node, so
        // the error below names the level instead.
        if (written) written->fail(problem);
        throw DataError(fmt::format("{}, in level {}", problem, level.name()));
    }
}

// `buildStoredLevel` has to come first: the steps after it read `currentLevelData`, which holds
// only defaults until then.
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
    // A stored index beyond this scene's list goes back to 0, in the store as well: 12 with ten
    // levels becomes 0. `checkData` refuses an empty list, so level 0 exists.
    if (!hasIndex(Levels, playerPrefs().CurrentLevelIndex)) playerPrefs().CurrentLevelIndex = 0;
    levelNumber = playerPrefs().CurrentLevelIndex;
    level_ = instantiate(Levels[levelNumber], {.parent = object()}).get<MissionLevel>();
    // Copies just the `LevelData` part. Its references still point at the objects of the built
    // level, while `level_` is kept for raising `started`.
    currentLevelData = *level_;
}

void LevelManager::announceLevel() const {
    GameplayHandler& mission = *GameplayHandler::Instance;
    // `GiveReward` pays out these two amounts when the mission is won, so they have to be in place
    // before a result.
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
    // Colour and intensity fall back to the sky's own light here, so the preset needs a sky. The
    // fog values above are handed on as they are, even when empty.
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
