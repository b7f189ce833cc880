#pragma once

#include <string>
#include <string_view>

#include "engine/input/Key.h"

// Keys and gamepad controls as a player calls them, in the current language. The words are in texts/controls.yaml.

namespace QX::Generics {

/// "Left arrow", "N".
std::string keyLabel(engine::Key key);
/// "Left stick up" for "Joystick1Axis2" pushed to side 1.
std::string padLabel(std::string_view control, int side);
/// The short form, as gamepads print it: "RB". Empty for a control that is not known.
std::string padGlyph(std::string_view control);
/// The key or the gamepad's control that works one of a player's buttons, whichever they are using.
std::string controlName(int player, int button);
/// The same for all four directions: "Arrows", "W A S D" or "LS".
std::string steeringName(int player);

}  // namespace QX::Generics
