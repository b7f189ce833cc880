#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/platform/Launch.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FullDisk.h"
#include "engine/storage/ScratchFolder.h"

namespace drive {

/// The game did not do what was expected of it, or the script is wrong.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriveOptions : LaunchOptions {
    std::uint64_t seed = 1;
};

/// The whole game without a window, run one fixed frame at a time. Its world exists from the start, but no scene is
/// loaded until the first frame, so that stored values and the device can be set up before. See docs/driving.md.
class Driver {
public:
    static constexpr float kFrame = 1.F / 60;

    /// Throws `StorageError` when the data folder cannot be used.
    explicit Driver(DriveOptions options);
    ~Driver();

    const DriveOptions& options() const { return options_; }
    /// Starts the game in `scene`, with the first scene's persistent objects; a game that runs is restarted.
    void startIn(const std::string& scene);
    /// Quits, and launches again on the same device and data folder. `meanwhile` runs while there is no game.
    /// Throws `Failure` when the game that quit could not write a save even as it ended.
    void restart(const std::function<void()>& meanwhile = [] {});
    void quit();
    /// Ends the game that runs, after it has quit: a line for each save that it could not write even as it ended.
    std::vector<std::string> end();

    /// Throws `Failure` after an error in the log. Out of focus, or once the game has quit, only the calendar moves.
    void frame();
    void run(float seconds);
    /// Runs frames until `condition` holds; false when it still does not after `seconds`.
    bool runUntil(const std::function<bool()>& condition, float seconds);
    /// Loads the first scene, unless one is loaded already.
    void start();
    void draw();
    /// Opens the window without a display, whose GL context drawing and compiling shaders need.
    void openWindow();
    void screenshot(const std::filesystem::path& file);
    /// Across restarts, until it is set back.
    void setDiskFull(bool full);

    const std::vector<std::string>& log() const { return log_; }
    void forgetLog() { log_.clear(); }
    /// What is being done, such as "menu.play:12: click Play": for the report of a failure.
    std::string activity;

private:
    void launch(std::int64_t calendarStart);
    void record(LogLevel level, std::string_view text);
    /// Waits for background work, so that runs repeat, and then fails if an error has been logged.
    void settle() const;
    void passIdleFrame();

    DriveOptions options_;
    std::optional<ScratchFolder> scratch_;
    /// Held across restarts, which are one program's launches.
    std::optional<DataFolder> saves_;
    std::optional<FullDisk> fullDisk_;
    std::vector<std::string> log_;
    std::string firstError_;
    LogSink previousSink_;
    std::optional<Window> window_;
    std::optional<World> world_;
    std::optional<Renderer> renderer_;
    bool started_ = false;
    int idleFrames_ = 0;
};

}  // namespace drive
