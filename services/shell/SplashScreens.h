#pragma once

#include "core/Game.h"

/// Picks a quality level for the device and goes on to the main menu.
class MainSplash : public Component {
public:
    float waittime = 5;

private:
    void onFirstRun() override;
};

/// Sets time and sound going, and goes on to the named scene.
class DLW_SplashScreen : public Component {
public:
    float WaitTime = 0;
    std::string NextSceneNamé;

private:
    void onFirstRun() override;
};
