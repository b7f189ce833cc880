/*
 * Keeps one table of key names in which the index of a name is the number of its `Key`, so a
 * lookup in either direction is a search or an index into it. The table is built once, by
 * whichever caller asks first, and is then shared.
 */
#include "engine/input/Key.h"

#include <fmt/core.h>

#include "engine/base/Lists.h"
#include "engine/reflect/Register.h"

namespace engine {
namespace {

std::string padPrefix(int pad) {
    return pad == kAnyPad ? "Joystick" : fmt::format("Joystick{}", pad);
}

std::vector<std::string> listKeyNames() {
#define INPUT_NAME(name) #name,
    std::vector<std::string> names{INPUT_KEYS(INPUT_NAME)};
#undef INPUT_NAME
    // The order must match `padKey`: 20 places for any pad, then 20 for each numbered pad.
    // "Joystick2Button7" lands 2 * 20 + 7 = 47 places after "JoystickButton0".
    for (int pad = kAnyPad; pad <= kMaxPads; ++pad) {
        for (int button = 0; button < kPadButtons; ++button) {
            names.push_back(fmt::format("{}Button{}", padPrefix(pad), button));
        }
    }
    return names;
}

const std::vector<std::string>& keyNames() {
    static const std::vector<std::string> names = listKeyNames();
    return names;
}

}  // namespace

REGISTER(Key) {
    for (int key = 0; key < kKeyCount; ++key) type.enumerators.emplace_back(keyNames()[key], key);
}

const std::string& keyName(Key key) {
    // `at` throws for a number outside the table.
    return keyNames().at(static_cast<std::size_t>(key));
}

std::optional<Key> keyNamed(std::string_view name) {
    const int index = indexOf(keyNames(), name);
    return index < 0 ? std::nullopt : std::optional(static_cast<Key>(index));
}

std::string padAxisName(int pad, PadAxis axis) {
    return fmt::format("{}Axis{}", padPrefix(pad), static_cast<int>(axis));
}

}  // namespace engine
