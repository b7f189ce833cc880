/*
 * Finds controls by name on the visible screen and turns them into points to press, or describes
 * the whole screen as text. The lookups query the screen afresh on each call and keep nothing
 * between frames. Waiting for a control therefore repeats the lookup while the driver runs frames,
 * then looks once more for the final point.
 */
#include "tools/drive/Screen.h"

#include "engine/scene/Scenes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"

namespace drive {
namespace {

bool answersTo(const VisibleControl& control, const std::string& label) {
    // The slash makes the label match whole path parts: "Buy" finds "Row 2/Buy" but not "Row
    // 2/QuickBuy".
    return control.label == label || control.object->path().ends_with("/" + label);
}

std::string describe(const VisibleControl& control) {
    return fmt::format("  control \"{}\" {} at {:.0f},{:.0f}{}{}{}{}", control.label, control.object->path(),
                       control.point.x, control.point.y, control.covered ? " covered" : "",
                       control.interactable ? "" : " inert", control.heldBack ? " held back" : "",
                       control.selected ? " selected" : "");
}

}  // namespace

bool isTextVisible(std::string_view part) {
    return std::ranges::any_of(visibleTexts(), [part](const auto& text) { return text.find(part) != text.npos; });
}

std::optional<VisibleControl> findControl(const std::string& label) {
    std::vector<VisibleControl> controls = visibleControls();
    std::erase_if(controls, [&label](const VisibleControl& control) { return !answersTo(control, label); });
    if (controls.empty()) return std::nullopt;
    // False sorts before true, so uncovered controls come first and, among those, ready ones. A
    // grey uncovered control (false, true) beats a covered one (true, true), and the first of
    // equals wins.
    return std::ranges::min(controls, {}, [](const auto& each) { return std::pair(each.covered, !looksReady(each)); });
}

bool looksReady(const VisibleControl& control) {
    return !control.covered && control.interactable && !control.heldBack;
}

// A grey control passes here; callers that need a usable one go through `pointOnceReady`.
Vec2 pointOn(const std::string& label) {
    const std::optional<VisibleControl> control = findControl(label);
    if (!control) throw Failure(fmt::format("no visible control is called \"{}\"", label));
    if (control->covered) throw Failure(fmt::format("\"{}\" is covered", label));
    return control->point;
}

Vec2 pointOnceReady(Driver& driver, const std::string& label) {
    const auto isSettled = [&label] {
        const std::optional<VisibleControl> control = findControl(label);
        // A missing or covered control also ends the wait, so that `pointOn` reports the exact
        // reason at once instead of after the time limit.
        return !control || control->covered || looksReady(*control);
    };
    if (!driver.runUntil(isSettled, kDefaultTimeLimit)) {
        throw Failure(fmt::format("\"{}\" still looks unavailable after {} s", label, kDefaultTimeLimit));
    }
    return pointOn(label);
}

std::string describeScreen() {
    std::string text = fmt::format("scene {} at {:.2f} s", scenes().activeName(), realTime());
    for (const std::string& shown : visibleTexts()) text += fmt::format("\n  text \"{}\"", shown);
    for (const VisibleControl& control : visibleControls()) text += '\n' + describe(control);
    return text;
}

}  // namespace drive
