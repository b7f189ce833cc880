#pragma once

#include <string>

/// "01:01.354" for 61354.
std::string timeText(int milliseconds);
/// "12 345" for 12345.
std::string coinText(int coins);
/// "0.5" or "1", as the save files write a decimal in every locale.
std::string decimalText(float value);
