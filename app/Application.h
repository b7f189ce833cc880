#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Launch.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

/// The game on a real machine: a world with a window, a picture, sound and the machine's own clock.
class Application {
public:
    /// Throws `PlatformError` when there is no way to show the game, and `StorageError` when there is none to save it.
    Application(const engine::LaunchOptions& options, bool fullscreen);

    /// Plays from the first scene, or from `scene`, until the player quits. Throws `PlatformError` when the display
    /// goes away.
    void run(const std::string& scene);

private:
    void readMachine();
    void playFrame();
    void advance(float seconds);
    void idle();
    void draw();

    engine::DataFolder saves_;
    engine::Window window_;
    engine::World world_;
    engine::WindowEvents events_{window_};
    engine::Renderer renderer_;
    engine::AudioOutput audio_;
    engine::FramePacer pacer_;
    double nextReading_ = 0;
    std::string shownScene_;
};
