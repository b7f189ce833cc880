#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);

/// The whole text as a finite number, whatever the locale; nothing when it is not one.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// A type's name as written in the source, for messages.
std::string readableName(const std::type_info& type);

}  // namespace engine
