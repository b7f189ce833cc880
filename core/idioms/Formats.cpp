/*
 * Builds the texts for times, coins and saved decimals.
 */
#include "core/idioms/Formats.h"

#include <fmt/core.h>

std::string timeText(int milliseconds) {
    // Minutes are not wrapped into hours: 3600000 gives "60:00.000".
    return fmt::format("{:02}:{:02}.{:03}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

std::string coinText(int coins) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(coins);
    const int firstDigit = coins < 0 ? 1 : 0;
    // Working from the right keeps the remaining gaps in place after an insert. Starting past the
    // sign makes -123456 "-123 456", with no space after the minus.
    for (int gap = static_cast<int>(text.size()) - kGroupSize; gap > firstDigit; gap -= kGroupSize) {
        text.insert(gap, 1, ' ');
    }
    return text;
}

std::string decimalText(float value) {
    return fmt::format("{:.7G}", value);
}
