/*
 * Runs a scene's initialisation list and records its end in b_IsInitDone. With b_Auto the manager
 * starts the list itself once the load list is over, and initialise only waits for the flag;
 * otherwise initialise runs the list for its caller.
 */
#include "core/steps/SceneInitManager.h"

#include "core/idioms/Singleton.h"
#include "core/startup/IntroInfo.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(SceneInitManager) {
    FIELDS(methodsList, b_Auto, b_Test, bAllowTransition);
    METHODS(CallAllTheMethodsOneByOne, Test_01, Test_02);
}

void SceneInitManager::checkData() const {
    checkPageCalls(*this, methodsList.entries());
}

void SceneInitManager::onCreate() {
    keepFirst(instance, *this);
}

void SceneInitManager::onFirstRun() {
    if (b_Auto) startRoutine(startByItself());
}

Routine SceneInitManager::startByItself() {
    // A launch straight into this scene gets here before the saves are loaded.
    b_IsInitDone = false;
    while (IntroInfo::instance && IntroInfo::instance->isLoadListRunning()) co_await nextFrame();
    co_await CallAllTheMethodsOneByOne();
}

Routine SceneInitManager::initialise() {
    const Ref<SceneInitManager> self = this;
    if (b_Auto) {
        // The list is already in the hands of startByItself, so running it here would call its
        // steps twice. A manager that is gone ends the wait.
        co_await until([&] { return !self || self->b_IsInitDone; });
    } else {
        co_await CallAllTheMethodsOneByOne();
    }
}

Routine SceneInitManager::CallAllTheMethodsOneByOne() {
    // Whoever runs this may outlive the scene.
    const Ref<SceneInitManager> self = this;
    b_IsInitDone = false;
    co_await pollInOrder(methodsList);
    if (self) self->b_IsInitDone = true;
}

bool SceneInitManager::Test_01() const {
    if (b_Test) logInfo("End 1");
    // While b_Test is unset this answers false and holds a polled list at this step.
    return b_Test;
}

bool SceneInitManager::Test_02() const {
    logInfo("End");
    return true;
}

}  // namespace QX::Generics
