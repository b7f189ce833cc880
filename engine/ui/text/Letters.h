#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Letter {
    char32_t code = 0;
    bool bold = false;
    /// Set by the layout: the pen's point on the base line.
    Vec2 position;
};

/// Reads UTF-8 with <b> tags. A byte that is not UTF-8 becomes a question mark.
std::vector<Letter> parseLetters(std::string_view text);
std::string withoutTags(std::string_view text);
/// Knows the letters of western European languages.
char32_t toUpper(char32_t code);

}  // namespace engine
