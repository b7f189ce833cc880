/*
 * Splits a line into words up front, then hands them out from the left through a single position
 * that moves forward. The typed readers build on `word`, so a line that ends early fails the same
 * way for all of them.
 */
#include "tools/drive/ScriptLine.h"

#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

template <class T>
T parsed(const std::string& word, std::optional<T> (*parse)(std::string_view)) {
    // One leading plus is dropped, so "+5" reads as 5.
    const std::optional<T> value = parse(std::string_view(word).substr(word.starts_with('+') ? 1 : 0));
    if (!value) throw Failure(fmt::format("expected a number, not \"{}\"", word));
    return *value;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text, std::filesystem::path folder) : folder_(std::move(folder)) {
    std::istringstream stream{std::string(text)};
    // The # is looked for only where a word would begin: `a #b` is one word and a comment, while
    // `a#b` is one word.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words_.emplace_back()))) throw Failure("a closing quote is missing");
    }
}

bool ScriptLine::accept(std::string_view phrase) {
    // Works on a copy, so that a phrase matching only in part leaves the line untouched.
    std::size_t next = next_;
    for (const std::string& word : split(phrase, ' ')) {
        if (next == words_.size() || words_[next++] != word) return false;
    }
    next_ = next;
    return true;
}

std::string ScriptLine::word() {
    if (isAtEnd()) throw Failure("the line ends too soon");
    return words_[next_++];
}

int ScriptLine::whole() {
    return parsed(word(), parseInt);
}

float ScriptLine::number() {
    return parsed(word(), parseFloat);
}

bool ScriptLine::onOrOff() {
    if (accept("on")) return true;
    if (accept("off")) return false;
    throw Failure("expected on or off");
}

float ScriptLine::timeLimit() {
    return accept("within") ? number() : kDefaultTimeLimit;
}

}  // namespace drive
