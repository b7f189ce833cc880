/*
 * Swaps the global C++ locale for a copy with other number punctuation, and puts the former one
 * back on destruction.
 */
#pragma once

#include <locale>

/// While it lives, the process's locale writes 1234.5 as "1.234,5".
class CommaLocale {
public:
    // The locale counts references to the facet and deletes it, so no delete is needed here.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale(), new Punctuation))) {}
    ~CommaLocale() { std::locale::global(previous_); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous_;
};
