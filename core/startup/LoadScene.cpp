/*
 * Takes the game from one scene to another in a single routine. Both public entry points end in
 * the same call, which b_IsLoadingFinished guards; the routine then runs the chosen pre-load list,
 * loads in the background, and reopens the guard before it initialises the new scene and closes
 * the loading screen.
 */
#include "core/startup/LoadScene.h"

#include "core/idioms/Singleton.h"
#include "core/steps/SceneInitManager.h"
#include "engine/scene/Scenes.h"
#include "menus/loading/CanvasLoadingManager.h"

namespace QX::Generics {

REGISTER(LoadScene::C_MethodLists) {
    FIELDS(methodsList);
}

REGISTER(LoadScene) {
    FIELDS(multiMethodList);
    METHODS(loadNamed);
}

void LoadScene::onCreate() {
    keepOnly(instance, *this);
}

void LoadScene::LoadSceneWithSceneNumberAndSpecificCustomMethodList(int whichSceneToLoad, int whichMethodist) {
    // The empty name is unused unless the number is -1, which is kByName; a 3 is looked up with
    // nameAt(3).
    LoadSceneWithSceneNameAndSpecificCustomMethodList({}, whichMethodist, whichSceneToLoad);
}

void LoadScene::LoadSceneWithSceneNameAndSpecificCustomMethodList(const std::string& sceneName, int whichMethodist,
                                                                  int index) {
    if (!b_IsLoadingFinished) return;
    // The last load may still be initialising its scene, and would then close the loading screen on this one.
    stopRoutines();
    startRoutine(LoadYourAsyncSceneWithSpecificCustomMethodList(index, whichMethodist, sceneName));
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine LoadScene::LoadYourAsyncSceneWithSpecificCustomMethodList(int index, int whichMethodist,
                                                                  std::string sceneName) {
    b_IsLoadingFinished = false;
    co_await endOfFrame();
    co_await CallAllTheMethodsOneByOneWithSpecificCustomMethodList(whichMethodist);

    const auto load = scenes().loadInBackground(index == kByName ? sceneName : scenes().nameAt(index));
    co_await until([&] { return load->isDone(); });
    logInfo("Loading Scene {}with list {}is finished", index, whichMethodist);
    co_await endOfFrame();
    // From here a new request is accepted, even while the initialisation below is running; it
    // stops this routine first.
    b_IsLoadingFinished = true;
    if (SceneInitManager::instance) co_await SceneInitManager::instance->initialise();
    if (CanvasLoadingManager::instance) co_await CanvasLoadingManager::instance->CloseCanvasLoading();
}

Routine LoadScene::CallAllTheMethodsOneByOneWithSpecificCustomMethodList(int whichMethodist) {
    b_EverythingDoneBeforeLoading = false;
    // An index without a list, such as 2 when there are two lists, runs no steps and the load goes
    // ahead.
    if (hasIndex(multiMethodList, whichMethodist)) co_await pollInOrder(multiMethodList[whichMethodist].methodsList);
    b_EverythingDoneBeforeLoading = true;
}

}  // namespace QX::Generics
