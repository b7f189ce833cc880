#pragma once

#include <map>
#include <string>

#include "engine/scene/World.h"

namespace engine {

/// A part of the screen, in pixels from the bottom left.
struct ScreenArea {
    Vec2 position;
    Vec2 size;

    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

/// The machine that the game runs on. Whoever hosts the world (the program, the driver, a test) sets the facts and
/// carries out the requests; left alone it is an online 1280x720 device with 8 GB that opens nothing.
class Device : public Service {
public:
    /// In pixels.
    glm::ivec2 screenSize{1280, 720};
    /// What a notch or rounded corners hide at the left, bottom, right and top, in pixels.
    Vec4 screenInsets{0};
    int memoryMegabytes = 8192;
    bool isOnline = true;
    /// Launch options that are meant for the game, by name without the dashes, such as "config-url".
    std::map<std::string, std::string> launchOptions;
    /// Set by the game to stop the screen from dimming.
    bool keepScreenAwake = false;

    /// Raised after the components have heard of it.
    Event<bool> pauseChanged;
    Event<std::string> urlOpened;

    ScreenArea safeArea() const;
    float aspect() const { return static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y); }
    /// Empty when it was not given.
    std::string launchOption(const std::string& name) const;

    /// Hands a web or mail address to the user's browser. Anything else is refused with a warning.
    void openUrl(const std::string& url);
    /// The program ends after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    bool isPaused() const { return paused_; }
    /// For the host: the application lost or regained the focus. Components hear `onApplicationPause`.
    void setPaused(bool paused);
    /// Another view lies over the game, such as a full-screen advertisement. Components hear of it as a pause; game
    /// time, updates and routines stand still, and only the interface goes on.
    void setCovered(bool covered);
    bool isCovered() const { return covered_; }
    /// For the host, before it ends the world. Components hear `onApplicationQuit`.
    void announceQuit();

private:
    void announcePause(bool paused);

    bool paused_ = false;
    bool covered_ = false;
    bool quitting_ = false;
};

inline Device& device() {
    return service<Device>();
}

}  // namespace engine
