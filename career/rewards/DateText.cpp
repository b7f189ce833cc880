/*
 * Converts between seconds since 1970 and a text with the month first and a twelve-hour clock.
 * Neither direction applies a time zone, so for years 1 to 9999 a written text reads back as the
 * same second.
 */
#include "career/rewards/DateText.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/base/Strings.h"

namespace chrono = std::chrono;

namespace {

constexpr int kHalfDay = 12;  // hours

/// Month, day, year, hour, minute and second.
using DateNumbers = std::array<int, 6>;
// Upper limits in the order of the words in the text. A day of 31 passes for any month here, and
// the calendar check in parseDate then turns down dates such as 2/30.
constexpr DateNumbers kHighest{12, 31, 9999, kHalfDay, 59, 59};

// Needs at least six words, which parseDate makes sure of before the call.
std::optional<DateNumbers> numbersOf(const std::vector<std::string>& words) {
    DateNumbers numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A word that is no number becomes -1 and so fails the same range test.
        numbers[i] = engine::parseInt(words[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > kHighest[i]) return std::nullopt;
    }
    return numbers;
}

std::vector<std::string> wordsOf(std::string text) {
    std::ranges::replace(text, '/', ' ');
    std::ranges::replace(text, ':', ' ');
    return engine::split(text, ' ');
}

}  // namespace

std::string dateText(std::int64_t time) {
    const chrono::sys_seconds moment{chrono::seconds(time)};
    // Rounds down, not towards zero, so times before 1970 land on the right day: -1 gives
    // 12/31/1969 11:59:59 PM.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       chrono::make12(clock.hours()).count(), clock.minutes().count(), clock.seconds().count(),
                       chrono::is_pm(clock.hours()) ? "PM" : "AM");
}

std::optional<std::int64_t> parseDate(const std::string& text) {
    const std::vector<std::string> words = wordsOf(text);
    // Six numbers and the AM or PM mark make seven words.
    if (words.size() != kHighest.size() + 1 || (words.back() != "AM" && words.back() != "PM")) return std::nullopt;
    const std::optional<DateNumbers> numbers = numbersOf(words);
    if (!numbers) return std::nullopt;
    const auto [month, day, year, hour, minute, second] = *numbers;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    // 12 AM becomes hour 0, 12 PM stays 12 and 4 PM becomes 16.
    const chrono::hours hours = chrono::make24(chrono::hours(hour), words.back() == "PM");
    return (chrono::sys_days(date) + hours + chrono::minutes(minute) + chrono::seconds(second))
        .time_since_epoch()
        .count();
}
