#include "core/steps/SceneInitManager.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(SceneInitManager) {
    FIELDS(methodsList, b_Auto, b_Test, bAllowTransition);
    METHODS(CallAllTheMethodsOneByOne, Test_01, Test_02);
}

void SceneInitManager::onCreate() {
    keepFirst(instance, *this);
}

void SceneInitManager::onFirstRun() {
    if (b_Auto) startRoutine(CallAllTheMethodsOneByOne());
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
    return b_Test;
}

bool SceneInitManager::Test_02() const {
    logInfo("End");
    return true;
}

}  // namespace QX::Generics
