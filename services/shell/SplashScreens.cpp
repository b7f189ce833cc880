/*
 * Holds the two splash screens, each of which prepares the device on first run, keeps the screen
 * awake and loads another scene after its wait.
 */
#include "services/shell/SplashScreens.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"

REGISTER(MainSplash) {
    FIELDS(waittime);
}

REGISTER(DLW_SplashScreen) {
    FIELDS(WaitTime, NextSceneNamé);
}

void MainSplash::onFirstRun() {
    constexpr int kMegabytesForMedium = 4500;
    // A device with 6000 megabytes gets level 1, one with 4096 gets level 0.
    quality().setLevel(device().memoryMegabytes >= kMegabytesForMedium ? 1 : 0);
    device().keepScreenAwake = true;
    callAfter(waittime, [] { scenes().load("CalmvexMainMenu"); });
}

void DLW_SplashScreen::onFirstRun() {
    setTimeScale(1);
    AudioListener::setPaused(false);
    device().keepScreenAwake = true;
    callAfter(WaitTime, [this] { scenes().load(NextSceneNamé); });
}
