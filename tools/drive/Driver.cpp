/*
 * Hosts the game inside the calling program and moves it on only when asked. Frames, quitting and
 * screenshots end in settle, which waits for background work and turns a logged error into a
 * Failure. A restart ends the world and builds another on the same data folder, while the log, the
 * window and a full disk carry over.
 */
#include "tools/drive/Driver.h"

#include "engine/base/Strings.h"
#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "engine/storage/UnsavedFiles.h"

namespace drive {
namespace {

// Rounds to the nearest frame, because 1/60 is not exact in a float and cutting off could lose
// one: 0.1 s is 6 frames, and less than half a frame is none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
    // A scratch folder is made only when no data folder was given. Like the data folder opened on
    // it, it is a member, so it outlasts every world that is launched on it.
    if (options_.dataDir.empty()) options_.dataDir = scratch_.emplace().path();
    options_.dataDir = saves_.emplace(options_.dataDir).path();
    launch(WorldOptions().calendarStart);
    previousSink_ = setLogSink([this](LogLevel level, std::string_view text) { record(level, text); });
}

Driver::~Driver() {
    renderer_.reset();
    world_.reset();
    // Put back last, so that lines logged while the world ends still reach this object, and none
    // can after it has gone.
    setLogSink(previousSink_);
}

void Driver::launch(std::int64_t calendarStart) {
    world_.emplace(WorldOptions{options_.assets, options_.dataDir, options_.seed, calendarStart});
    device().screenSize = options_.size;
    device().launchOptions = options_.forGame;
    started_ = false;
}

void Driver::start() {
    if (!started_) startIn("");
}

void Driver::startIn(const std::string& scene) {
    if (started_) restart();
    started_ = true;
    openFirstScene(scene);
    settle();
}

void Driver::restart(const std::function<void()>& meanwhile) {
    // Read while the old world still exists, and handed to the new one after the launch.
    const bool wasOnline = device().isOnline;
    const std::int64_t now = calendarTime();
    quit();
    const std::vector<std::string> losses = end();
    meanwhile();
    launch(now);
    device().isOnline = wasOnline;
    // Thrown only after the relaunch, so that a caller that catches it still has a world to go on
    // with.
    if (!losses.empty()) throw Failure(join(losses, "\n"));
}

std::vector<std::string> Driver::end() {
    renderer_.reset();
    world_.reset();
    return savesLostAtTheEnd();
}

void Driver::quit() {
    device().announceQuit();
    settle();
}

void Driver::frame() {
    start();
    if (device().isPaused() || device().isQuitting()) return passIdleFrame();
    world_.value().runFrame(kFrame);
    settle();
}

void Driver::passIdleFrame() {
    // Every 60th idle frame moves the calendar by one second. The count is never reset, so parts
    // of a second add up from one pause to the next.
    if (++idleFrames_ % framesIn(1) == 0) setCalendarTime(calendarTime() + 1);
}

void Driver::run(float seconds) {
    start();
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    start();
    // The condition is tested before each frame and once more after the last. With 0 seconds it is
    // tested once and no frame runs.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Driver::draw() {
    if (!started_ || frameNumber() == 0) frame();
    // The window comes before the renderer, which needs its GL context.
    openWindow();
    if (!renderer_) renderer_.emplace();
    renderer_->drawFrame();
    renderer_->finish();
}

void Driver::openWindow() {
    if (!window_) window_.emplace(WindowOptions{.size = options_.size, .offscreen = true});
}

// The picture is the script's own, which a full disk of the game's would leave empty, and the encoder say nothing.
void Driver::screenshot(const std::filesystem::path& file) {
    draw();
    const bool wasFull = fullDisk_.has_value();
    setDiskFull(false);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const bool saved = renderer_.value().savePicture(file);
    // Restored before the failure is thrown, so that the script's full disk stays as it was set
    // either way.
    setDiskFull(wasFull);
    if (!saved) throw Failure("could not write " + file.string());
    settle();
}

void Driver::setDiskFull(bool full) {
    if (full) {
        fullDisk_.emplace();
    } else {
        fullDisk_.reset();
    }
}

void Driver::record(LogLevel level, std::string_view text) {
    log_.emplace_back(text);
    options_.print(level, text);
    // Only the first error is kept, and neither a restart nor forgetLog clears it, so every later
    // settle fails with it too.
    if (level == LogLevel::Error && firstError_.empty()) firstError_ = text;
}

void Driver::settle() const {
    // The wait comes first, so that an error logged by background work is seen now rather than
    // some frames later.
    service<Background>().wait();
    if (!firstError_.empty()) throw Failure("an error was logged: " + firstError_);
}

}  // namespace drive
