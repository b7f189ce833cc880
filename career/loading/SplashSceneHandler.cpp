/*
 * Counts frame time up to a set limit, shows the share reached on a bar, and then loads the next
 * scene.
 */
#include "career/loading/SplashSceneHandler.h"

#include "career/sound/SoundsManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

REGISTER(SplashSceneHandler) {
    FIELDS(NextSceneIndex, sceneChangeTime, fillBar, percentageTxt);
}

void SplashSceneHandler::checkData() const {
    scenes().nameAt(NextSceneIndex);
}

void SplashSceneHandler::onFirstRun() {
    device().keepScreenAwake = true;
    if (SoundsManager::Instance) SoundsManager::Instance->PlayMainMenuMusic();
    startRoutine(fillAndLoad());
}

Routine SplashSceneHandler::fillAndLoad() {
    // With sceneChangeTime at 5, the bar begins just above 20% and fills in about 4 seconds. A
    // limit below 1 skips the loop and loads at once.
    while (timer <= sceneChangeTime) {
        timer += deltaTime();
        fillBar->setFillAmount(timer / sceneChangeTime);
        percentageTxt->text = fmt::format("{}%", std::lround(fillBar->fillAmount * 100));
        co_await nextFrame();
    }
    scenes().load(NextSceneIndex);
}
