/*
 * Answers what the game asks about its device, and passes changes set by the host on to components
 * and listeners. Being paused and being covered are kept apart, but components hear of them as one
 * pause, announced when the first begins and when the last ends.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"
#include "engine/scene/Clocks.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Addresses also come from the remote configuration, and the desktop would run or show any file that it is handed.
constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "mailto:", "market://"};

// Visits parents before children and siblings in order; the reversed ranges make the first one
// come off the stack first. An inactive object hides its whole subtree. Children are read after
// the object's own callback, so those it has just added are visited too.
template <class Function>
void notifyAll(Function function) {
    std::vector<Ref<SceneObject>> pending(rootObjects().rbegin(), rootObjects().rend());
    while (!pending.empty()) {
        const Ref<SceneObject> object = pending.back();
        pending.pop_back();
        if (!object || !object->isActiveInHierarchy()) continue;
        object->notify(function);
        pending.insert(pending.end(), object->children().rbegin(), object->children().rend());
    }
}

}  // namespace

ScreenArea Device::safeArea() const {
    const Vec2 low{screenInsets.x, screenInsets.y};
    const Vec2 high{screenInsets.z, screenInsets.w};
    // Insets of 40 left, 40 right and 20 top on 1280x720 leave 1200x700 at (40, 0).
    return {low, Vec2(screenSize) - low - high};
}

std::string Device::launchOption(const std::string& name) const {
    const auto found = launchOptions.find(name);
    return found == launchOptions.end() ? "" : found->second;
}

void Device::openUrl(const std::string& url) {
    if (std::ranges::none_of(kOpenableSchemes, [&url](std::string_view scheme) { return url.starts_with(scheme); })) {
        return logWarning("Not a web or mail address: \"{}\"", url);
    }
    logInfo("Opening {}", url);
    urlOpened.raise(url);
}

void Device::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Covered, then paused, then uncovered says nothing more until `setPaused(false)`.
    if (!covered_) announcePause(paused);
}

void Device::setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    service<Clocks>().suspended = covered;
    if (!paused_) announcePause(covered);
}

void Device::announcePause(bool paused) {
    notifyAll([paused](Component& component) { component.onApplicationPause(paused); });
    pauseChanged.raise(paused);
}

void Device::announceQuit() {
    // Set first, so that `isQuitting` is already true inside the callbacks.
    quitting_ = true;
    notifyAll([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace engine
