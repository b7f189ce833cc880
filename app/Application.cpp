#include "app/Application.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/System.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/UnsavedFiles.h"
#include "menus/loading/CanvasLoadingManager.h"

using namespace engine;

namespace {

constexpr double kSecondsBetweenReadings = 1;
// A signal does not wake the wait for events, so this is how long it may take to be noticed.
constexpr float kIdleSeconds = 0.25F;
constexpr int kLoadingFramesPerPicture = 16;

bool isLoadingScreenUp() {
    const auto screen = QX::Generics::CanvasLoadingManager::instance;
    return screen && screen->b_CanvasLoadingIsDisplayed;
}

/// The graphics library cannot go on without its display: the saves are written now as they would be at the end, since
/// the world cannot be let end as usual. Before the world and once it has ended, there is nothing to write.
[[noreturn]] void leaveWithoutDisplay(std::string_view line) {
    std::vector<std::string> losses = savesLostAtTheEnd();
    if (worldExists()) {
        device().announceQuit();
        prefs().save();
        unsavedFiles().writeAgain();
        losses = unsavedFiles().losses();
    }
    say(line);
    for (const std::string& loss : losses) say(loss);
    std::_Exit(EXIT_FAILURE);
}

WorldOptions worldOptions(const LaunchOptions& options, const DataFolder& saves) {
    return {.assets = options.assets,
            .userFolder = saves.path(),
            .seed = systemRandomSeed(),
            .calendarStart = systemCalendarTime()};
}

}  // namespace

void say(std::string_view line) {
    printLine(fmt::format("calmvex: {}", line));
}

bool savedEverything() {
    const std::vector<std::string> losses = savesLostAtTheEnd();
    for (const std::string& loss : losses) say(loss);
    return losses.empty();
}

void leaveInOneLineWhenTheDisplayIsLost() {
    leaveWhenTheDisplayIsLost(leaveWithoutDisplay);
}

Application::Application(const LaunchOptions& options, bool fullscreen)
    : saves_(options.dataDir.empty() ? defaultUserFolder() : options.dataDir),
      window_({.size = options.size, .fullscreen = fullscreen}),
      world_(worldOptions(options, saves_)) {
    Device& machine = device();
    machine.screenSize = window_.pixelSize();
    machine.memoryMegabytes = systemMemoryMegabytes();
    machine.launchOptions = options.forGame;
    machine.urlOpened.subscribe(machine, openInBrowser);
    machine.pauseChanged.subscribe(machine, [this](bool) { readMachine(); });
    readMachine();
}

void Application::run(const std::string& scene) {
    openFirstScene(scene);
    while (!device().isQuitting() && !wasAskedToQuit()) device().isPaused() ? idle() : playFrame();
    device().announceQuit();
}

void Application::readMachine() {
    setCalendarTime(systemCalendarTime());
    device().isOnline = systemHasNetwork();
    nextReading_ = realTime() + kSecondsBetweenReadings;
}

void Application::playFrame() {
    const float seconds = pacer_.waitForFrame();
    events_.poll();
    if (device().isPaused()) return;
    if (realTime() >= nextReading_) readMachine();
    advance(seconds);
    if (!shownScene_.empty()) renderer_.warmUp();  // the first picture does not wait for it
    draw();
    // A mouse that is in use stays in sight, even where the game would hide it.
    window_.showCursor(input().isCursorVisible() || input().lastDevice() == InputDevice::Mouse);
    window_.keepScreenAwake(device().keepScreenAwake);
}

/// A race's set-up is some 160 steps of a frame each, which need not all wait for a picture of the loading screen.
void Application::advance(float seconds) {
    if (!isLoadingScreenUp()) return world_.runFrame(seconds);
    for (int frame = 0; frame < kLoadingFramesPerPicture && isLoadingScreenUp(); ++frame) {
        world_.runFrame(seconds / kLoadingFramesPerPicture);
    }
}

void Application::idle() {
    window_.keepScreenAwake(false);
    if (events_.wait(kIdleSeconds)) draw();  // the window may have been uncovered or resized
    events_.poll();
    pacer_.reset();
}

void Application::draw() {
    renderer_.drawFrame();
    window_.present();
    if (shownScene_ == scenes().activeName()) return;
    shownScene_ = scenes().activeName();
    logInfo("Showing {}", shownScene_);
}
