#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Grows a picture for a few seconds, or until a key is pressed, and then loads the menu.
class SplashScreen : public Component {
public:
    Ref<SceneObject> cloudSprite;
    float cloudScaleSpeed = 1;
    float slashScreenDuration = 3;
    int mainMenuSceneInBuildID = 1;

private:
    void onFirstRun() override { startRoutine(play()); }
    Routine play();
    void growCloud();
};

}  // namespace QX::Generics
