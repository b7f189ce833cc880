/*
 * Runs the start-up once per launch flag: onFirstRun starts InitGame unless introAlreadyLoaded is
 * set, and InitGame waits on isDataLoaded while a second routine polls the load list. The scene is
 * initialised only after that, and the loading screen closes last.
 */
#include "core/startup/IntroInfo.h"

#include "core/idioms/Singleton.h"
#include "core/records/GlobalDatas.h"
#include "core/steps/SceneInitManager.h"
#include "menus/loading/CanvasLoadingManager.h"

namespace QX::Generics {

REGISTER(IntroInfo) {
    FIELDS(introAlreadyLoaded, methodsListLoad, b_DisplayLoadingScreen, globalDatas);
}

void IntroInfo::onCreate() {
    keepOnly(instance, *this);
}

void IntroInfo::onFirstRun() {
    if (!introAlreadyLoaded) startRoutine(InitGame());
}

Routine IntroInfo::InitGame() {
    const Ref<CanvasLoadingManager> screen = CanvasLoadingManager::instance;
    if (screen && b_DisplayLoadingScreen && !screen->isPanelShown()) startRoutine(screen->DisplayCanvasLoading());

    // The handle lets isLoadListRunning answer for SceneInitManager, which holds back its own list
    // until the load list ends.
    loadList_ = startRoutine(LoadDatasWhenGameIsLaunched());
    co_await until([this] { return isDataLoaded; });
    introAlreadyLoaded = true;
    if (SceneInitManager::instance) co_await SceneInitManager::instance->initialise();
    if (screen) co_await screen->CloseCanvasLoading();
}

Routine IntroInfo::LoadDatasWhenGameIsLaunched() {
    isDataLoaded = false;
    co_await pollInOrder(methodsListLoad);
    isDataLoaded = true;
}

}  // namespace QX::Generics
