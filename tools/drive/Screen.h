#pragma once

#include <optional>
#include <string>

#include "engine/ui/events/ScreenQuery.h"

namespace drive {

class Driver;

/// Whether `part` is in a visible text.
bool isTextVisible(std::string_view part);
/// The visible control with that label, object name or end of a path ("Row 2/Buy"); of several, one that can be used.
std::optional<engine::VisibleControl> findControl(const std::string& label);
/// Uncovered, and not grey: neither inert nor held back.
bool looksReady(const engine::VisibleControl& control);
/// Where to press that control. Throws `Failure` when it is missing or covered.
engine::Vec2 pointOn(const std::string& label);
/// The same, once the control looks ready: as a player waits for a grey control to light up before pressing it, for as
/// long as an `until` line waits. Throws `Failure` when it goes or is covered meanwhile, or stays grey.
engine::Vec2 pointOnceReady(Driver& driver, const std::string& label);
/// The scene's name, its visible texts and its controls.
std::string describeScreen();

}  // namespace drive
