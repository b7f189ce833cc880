#pragma once

#include <string>
#include <string_view>

namespace QX::Generics {

/// What a gamepad has printed on the control of that name; empty for one that is not known.
std::string_view padLabel(std::string_view control);
/// The key or the gamepad's control that works one of a player's buttons, whichever they are using.
std::string controlName(int player, int button);

}  // namespace QX::Generics
