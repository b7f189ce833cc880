/*
 * Runs a timed splash and then a background scene load in one routine, growing the cloud on each
 * frame of both.
 */
#include "menus/shell/SplashScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace QX::Generics {

REGISTER(SplashScreen) {
    FIELDS(cloudSprite, cloudScaleSpeed, slashScreenDuration, mainMenuSceneInBuildID);
}

Routine SplashScreen::play() {
    for (float t = 0; t < slashScreenDuration; t += deltaTime()) {
        // Ends the loop after this frame, since the next increment takes t past the limit.
        if (input().anyKeyDown()) t = slashScreenDuration;
        growCloud();
        co_await nextFrame();
    }
    for (const auto load = scenes().loadInBackground(mainMenuSceneInBuildID); !load->isDone();) {
        growCloud();
        co_await nextFrame();
    }
}

void SplashScreen::growCloud() {
    if (cloudSprite) cloudSprite->setLocalScale(cloudSprite->localScale() + cloudScaleSpeed * deltaTime());
}

}  // namespace QX::Generics
