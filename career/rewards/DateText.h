#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// "3/9/2026 4:05:00 PM", with the month first, for a `calendarTime`. It is the same in every locale.
std::string dateText(std::int64_t time);
/// Nothing for a text that is not such a date.
std::optional<std::int64_t> parseDate(const std::string& text);
