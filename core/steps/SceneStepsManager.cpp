/*
 * Runs a scene's numbered steps as routines. NextStep sets the position and starts a routine that
 * polls the pending step's methods, moves currentStep on by one and may start the following step
 * the same way. The two indices carry the progress between runs, and pendingStep checks both
 * against the data.
 */
#include "core/steps/SceneStepsManager.h"

#include "core/idioms/Singleton.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(SceneStepsManager::C_MethodLists) {
    FIELDS(b_StepName, b_Bypass, B_AutoStart, methodsList);
}

REGISTER(SceneStepsManager::C_SceneStepsList) {
    FIELDS(sName, SceneStepsMultiList);
}

REGISTER(SceneStepsManager) {
    FIELDS(currentStepSequence, currentStep, SceneStepsList);
    METHODS(runNextStep);
}

void SceneStepsManager::checkData() const {
    for (const C_SceneStepsList& sequence : SceneStepsList) {
        for (const C_MethodLists& step : sequence.SceneStepsMultiList)
            checkPageCalls(*this, step.methodsList.entries());
    }
}

void SceneStepsManager::onCreate() {
    keepFirst(instance, *this);
}

bool SceneStepsManager::NextStep(int StepSequence, int StepID) {
    if (StepSequence != kKeep) currentStepSequence = StepSequence;
    if (StepID != kKeep) currentStep = StepID;
    startRoutine(NextStepCallAllTheMethodsOneByOne());
    return true;
}

Routine SceneStepsManager::NextStepCallAllTheMethodsOneByOne() {
    b_IsSceneStepManagerRunning = true;
    // This points into SceneStepsList, so the list must not be resized while the methods are
    // polled. Past the last step it is null, and currentStep stays where it is.
    if (const C_MethodLists* step = pendingStep()) {
        if (!step->b_Bypass) co_await pollInOrder(step->methodsList);
        ++currentStep;
        const C_MethodLists* next = pendingStep();
        // A bypassed step hands on whatever the next one says. After a step that ran, a next step
        // with B_AutoStart and b_Bypass both set does not start by itself.
        if (next && (step->b_Bypass || (next->B_AutoStart && !next->b_Bypass))) NextStep();
    }
    b_IsSceneStepManagerRunning = false;
}

const SceneStepsManager::C_MethodLists* SceneStepsManager::pendingStep() const {
    if (!hasIndex(SceneStepsList, currentStepSequence)) return nullptr;
    const auto& steps = SceneStepsList[currentStepSequence].SceneStepsMultiList;
    return hasIndex(steps, currentStep) ? &steps[currentStep] : nullptr;
}

}  // namespace QX::Generics
