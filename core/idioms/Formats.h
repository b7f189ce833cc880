#pragma once

#include <string>

/// "01:01.354" for 61354.
std::string timeText(int milliseconds);
/// "12 345" for 12345.
std::string coinText(int coins);
