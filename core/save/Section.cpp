/*
 * Writes a section as pieces joined by `_`, and reads such a section back into lists that already
 * have their size and default values. Reading moves one position forward through the pieces, so
 * the reader has to ask in the order of the writer. Trouble raises a damage flag that is not
 * lowered here, and reading goes on, so that one bad piece does not cost the rest.
 */
#include "core/save/Section.h"

#include "core/Game.h"
#include "engine/base/Strings.h"

namespace QX::Generics {

SectionWriter& SectionWriter::text(std::string piece) {
    pieces_.push_back(std::move(piece));
    endsWithEmptyList_ = false;
    return *this;
}

SectionWriter& SectionWriter::numbers(const std::vector<int>& values) {
    for (const int value : values) number(value);
    return *this;
}

SectionWriter& SectionWriter::flags(const std::vector<bool>& values) {
    for (const bool value : values) text(value ? "T" : "F");
    return *this;
}

SectionWriter& SectionWriter::counted(const std::vector<int>& values) {
    return count(countOf(values)).numbers(values);
}

SectionWriter& SectionWriter::counted(const std::vector<bool>& values) {
    return count(countOf(values)).flags(values);
}

SectionWriter& SectionWriter::count(int length) {
    number(length);
    // Set after `number`, since adding a piece through `text` clears the mark.
    endsWithEmptyList_ = length == 0;
    return *this;
}

// A lone empty list gives `0_`, and a list of one true flag followed by an empty one gives
// `1_T_0_`.
std::string SectionWriter::finish() const {
    // A count is always followed by its separator.
    return join(pieces_, "_") + (endsWithEmptyList_ ? "_" : "");
}

SectionReader::SectionReader(const std::string& text) {
    // An empty text leaves no pieces at all, so it reads as an empty list and not as one
    // unreadable flag.
    if (!text.empty()) pieces_ = split(text, '_');
}

std::optional<std::string> SectionReader::text() {
    if (!isAtEnd()) return pieces_[next_++];
    isDamaged_ = true;
    return std::nullopt;
}

std::optional<int> SectionReader::number() {
    const std::optional<int> value = parseInt(text().value_or(""));
    if (!value) isDamaged_ = true;
    return value;
}

std::optional<int> SectionReader::count() {
    const int length = number().value_or(-1);
    if (length >= 0) return length;
    isDamaged_ = true;
    // Without a length nobody can tell where the next list starts, so the position jumps to the
    // end and later reads find nothing, instead of taking values for counts.
    next_ = pieces_.size();
    return std::nullopt;
}

std::optional<bool> SectionReader::flag() {
    const std::string piece = text().value_or("");
    if (piece == "T" || piece == "F") return piece == "T";
    // Read as false, it could lock the first track for good.
    isDamaged_ = true;
    return std::nullopt;
}

// Values that were not stored keep what the list held: two stored for three rows leave the third
// as it was, and that is no damage. Three stored for two rows are all read, so that the position
// is right for the next list, but only two are placed and the section counts as damaged. The same
// holds if the pieces run out before `stored` is reached.
template <class T>
void SectionReader::fill(std::vector<T>& values, int stored, std::optional<T> (SectionReader::*readOne)()) {
    int read = 0;
    for (; read < stored && !isAtEnd(); ++read) {
        // An unreadable piece is passed over and its row keeps its value, so the pieces after it
        // still meet their own rows.
        const std::optional<T> value = (this->*readOne)();
        if (value && hasIndex(values, read)) values[read] = *value;
    }
    // Fewer values were stored before rows were added to the data; more than it has cannot be placed.
    if (read != stored || stored > countOf(values)) isDamaged_ = true;
}

template <class T>
int SectionReader::fillCounted(std::vector<T>& values, std::optional<T> (SectionReader::*readOne)()) {
    // A bad count is treated as 0, so the list stays untouched; `count` has already noted the
    // damage.
    const int stored = count().value_or(0);
    fill(values, stored, readOne);
    // The separator that follows an empty list at the end.
    if (stored == 0 && next_ + 1 == pieces_.size() && pieces_[next_].empty()) ++next_;
    return stored;
}

void SectionReader::flags(std::vector<bool>& values) {
    // Takes every piece that is left, so an uncounted list can only come last in a section.
    fill(values, static_cast<int>(pieces_.size() - next_), &SectionReader::flag);
}

int SectionReader::counted(std::vector<bool>& values) {
    return fillCounted(values, &SectionReader::flag);
}

int SectionReader::counted(std::vector<int>& values) {
    return fillCounted(values, &SectionReader::number);
}

void SectionReader::require(bool holds) {
    // Only ever raises the flag, so a check that holds cannot hide earlier damage.
    if (!holds) isDamaged_ = true;
}

}  // namespace QX::Generics
