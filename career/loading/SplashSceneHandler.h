#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Starts the menu's music, fills a bar for a set time and then loads the next scene.
class SplashSceneHandler : public Component {
public:
    int NextSceneIndex = 0;
    /// The timer starts at 1, so the scene lasts a second less than this.
    float sceneChangeTime = 0;
    Ref<Image> fillBar;
    Ref<Text> percentageTxt;

    void checkData() const override;

private:
    void onFirstRun() override;
    Routine fillAndLoad();

    float timer = 1;
};
