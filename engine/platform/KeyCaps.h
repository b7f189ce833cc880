#pragma once

#include <string>

#include "engine/input/Key.h"

namespace engine {

/// The letter, digit or sign printed on a key; empty for a key that has a word instead. Keys are known by their place,
/// so `Key::W` gives "Z" on a French keyboard.
std::string printedOn(Key key);

}  // namespace engine
