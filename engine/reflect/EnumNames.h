#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

/// The name of a registered enum's value, as written in the source.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
std::string nameOf(Enum value) {
    for (const auto& [name, number] : TypeInfo::of(typeid(Enum)).enumerators) {
        if (number == static_cast<int>(value)) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace engine
