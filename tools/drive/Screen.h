#pragma once

#include <optional>
#include <string>

#include "engine/ui/events/ScreenQuery.h"

namespace drive {

/// Whether `part` is in a visible text.
bool isTextVisible(std::string_view part);
/// The visible control with that label, object name or end of a path ("Row 2/Buy"); of several, one that can be used.
std::optional<engine::VisibleControl> findControl(const std::string& label);
/// Where to press that control. Throws `Failure` when it is missing or covered.
engine::Vec2 pointOn(const std::string& label);
/// The scene's name, its visible texts and its controls.
std::string describeScreen();

}  // namespace drive
