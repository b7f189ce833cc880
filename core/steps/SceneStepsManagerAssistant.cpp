/*
 * Offers small actions that a scene's step lists can call by name: moving the flow on, opening a
 * page, playing music and fading vehicle sound. Apart from the wait behind Step1, which goes on in
 * a routine, they act within the call and return true.
 */
#include "core/steps/SceneStepsManagerAssistant.h"

#include "core/idioms/Sounds.h"
#include "core/modes/GameModeGlobal.h"
#include "core/race/VehiclesRef.h"
#include "core/steps/SceneStepsManager.h"
#include "menus/pages/Pages.h"
#include "vehicles/effects/VehicleInitAudio.h"

namespace QX::Generics {

REGISTER(SceneStepsManagerAssistant) {
    METHODS(Step1, Step2, Step3, DisplayNewPage, DisplayFirstMenuScreen, PlayMusic, FadeOutVehiclesAudioSources);
    MARK_ARGUMENTS(kPageNumber, DisplayNewPage);
}

bool SceneStepsManagerAssistant::Step1() {
    startRoutine(continueAfterThisRun());
    return true;
}

Routine SceneStepsManagerAssistant::continueAfterThisRun() {
    // Step1 is called from inside a run, before that run has raised currentStep. Calling NextStep
    // at once during step 2 would start step 2 again; after the wait it starts step 3.
    co_await until([] { return !SceneStepsManager::instance->b_IsSceneStepManagerRunning; });
    SceneStepsManager::instance->NextStep();
}

bool SceneStepsManagerAssistant::DisplayNewPage(int PageNumber) {
    if (PageNumber != currentPage()) openPage(PageNumber);
    return true;
}

bool SceneStepsManagerAssistant::DisplayFirstMenuScreen() {
    return DisplayNewPage(GameModeGlobal::instance->lastSelectedMenuPage);
}

bool SceneStepsManagerAssistant::PlayMusic(int musicID) {
    playMusic(musicID);
    return true;
}

bool SceneStepsManagerAssistant::FadeOutVehiclesAudioSources() {
    for (const auto& vehicle : VehiclesRef::instance->listVehicles) {
        // An empty place in the list is passed over, and so is a vehicle without the audio
        // component.
        if (!vehicle) continue;
        if (const auto audio = vehicle->object().getInChildren<VehicleInitAudio>()) audio->FadeOut();
    }
    return true;
}

}  // namespace QX::Generics
