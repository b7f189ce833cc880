#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// The bindings as they are saved. For each player: the mode, the keys, the axes, their signs, the decimal settings
/// and the flags, each followed by a colon.
std::string writeBindings(const std::vector<InfoInputs::ListOfInputs>& players);
/// False when the text does not fit these players' lists, which may then be changed in part.
bool readBindings(const std::string& text, std::vector<InfoInputs::ListOfInputs>& players);

}  // namespace QX::Generics
