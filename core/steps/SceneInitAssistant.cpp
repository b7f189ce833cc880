/*
 * Supplies the steps that a scene's initialisation list polls, mostly by passing a request to one
 * of the managers. Steps that end at once answer true, the text step passes on the language
 * manager's answer, and the two that start a step sequence wait in a routine. Those two use
 * separate counters.
 */
#include "core/steps/SceneInitAssistant.h"

#include "core/idioms/Gate.h"
#include "core/records/DataRef.h"
#include "core/startup/IntroInfo.h"
#include "core/steps/SceneInitManager.h"
#include "core/steps/SceneStepsManager.h"
#include "core/text/LanguageManager.h"
#include "menus/coins/InfoCoins.h"
#include "vehicles/base/VehiclePrefabInit.h"

using namespace QX::Generics;

REGISTER(SceneInitAssistant) {
    METHODS(A_S101_IntroAlreadyLoaded, A_S102_InitGameMode, A_S103_InitAllTexts, A_S104_DisplayMenuDependingGameMode,
            A_S105_InstantiateAnAirplane, AllowTransition, UpdateCoin, URPShadowDistanceHundred,
            URPShadowDistanceThousand, URPShadowDistanceCustom);
}

REGISTER(BackButtonManagerAssistant) {
    METHODS(returnIfRemapIsInProgress, DisableBackButtonOnPageZero, ConditionsWhenGameIsPaused);
}

bool SceneInitAssistant::A_S101_IntroAlreadyLoaded() {
    // Marks the intro as done, so that IntroInfo::onFirstRun does not start the game's load if it
    // has yet to run.
    IntroInfo::instance->introAlreadyLoaded = true;
    return true;
}

Routine SceneInitAssistant::initGameMode() {
    SceneStepsManager::instance->NextStep(menuSelection().currentGameMode, 0);
    // NextStep only starts the sequence; the running flag tells when it has ended.
    co_await until([] { return !SceneStepsManager::instance->b_IsSceneStepManagerRunning; });
    logInfo("Init Game Mode Done");
}

bool SceneInitAssistant::A_S103_InitAllTexts() {
    // A false answer makes the list ask again.
    return LanguageManager::instance->Bool_UpdateAllTexts();
}

Routine SceneInitAssistant::displayMenu() {
    logInfo("Open Page Starts");
    SceneStepsManager::instance->NextStep(SceneStepsManager::kMenuSequence, 0);
    // Lets the frame end before the gate is first polled, so the gate is not judged in the moment
    // the sequence was started.
    co_await endOfFrame();
    co_await until([] { return isGateOpen(); });
}

bool SceneInitAssistant::A_S105_InstantiateAnAirplane(const Asset<Template>& planePrefab) {
    // The prefab must carry a VehiclePrefabInit, since the result is used without a test.
    instantiate(planePrefab).get<VehiclePrefabInit>()->bInitVehicleInfo(0, 0, 0);
    return true;
}

bool SceneInitAssistant::AllowTransition() {
    SceneInitManager::instance->bAllowTransition = true;
    return true;
}

bool SceneInitAssistant::UpdateCoin() {
    InfoCoins::instance->UpdateCoins(0);
    return true;
}
