#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Launch.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

/// A line of the game's own on standard error, after its name.
void say(std::string_view line);
/// Says which saves the game could not write even as it ended, a line each, which are lost: true when there were none.
bool savedEverything();

/// From now on a display that goes away ends the program at once, inside the call that finds it, with one line that
/// says so and after the saves, if there is a world. Called before the window opens, so that one that goes at once is
/// told the same way.
void leaveInOneLineWhenTheDisplayIsLost();

/// The game on a real machine: a world with a window, a picture, sound and the machine's own clock.
class Application {
public:
    /// Throws `PlatformError` when there is no way to show the game, and `StorageError` when there is none to save it.
    Application(const engine::LaunchOptions& options, bool fullscreen);

    /// Plays from the first scene, or from `scene`, until the player quits. A display that goes away does not return
    /// here: the program ends inside the call that finds it.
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
