#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QX::Generics {

/// Writes a section of a save: its pieces, joined by "_".
class SectionWriter {
public:
    SectionWriter& text(std::string piece);
    SectionWriter& number(int value) { return text(std::to_string(value)); }
    SectionWriter& numbers(const std::vector<int>& values);
    SectionWriter& flags(const std::vector<bool>& values);
    /// A count, then the values.
    SectionWriter& counted(const std::vector<int>& values);
    SectionWriter& counted(const std::vector<bool>& values);
    std::string finish() const;

private:
    SectionWriter& count(int length);

    std::vector<std::string> pieces_;
    bool endsWithEmptyList_ = false;
};

/// Reads a section over lists that hold the defaults. A list keeps its length, and its default wherever the text has
/// nothing usable. An empty text has nothing stored, and is sound; so is one with fewer values than a list has rows,
/// as it was written before rows were added to the data.
class SectionReader {
public:
    explicit SectionReader(const std::string& text);

    std::optional<std::string> text();
    std::optional<int> number();
    /// The length of what follows. After a bad one nothing more can be read, since the rest has lost its place.
    std::optional<int> count();
    /// All the remaining pieces.
    void flags(std::vector<bool>& values);
    /// A count, then as many values. Gives the count.
    int counted(std::vector<bool>& values);
    int counted(std::vector<int>& values);
    /// For what the pieces must agree on, such as two counts of the same rows.
    void require(bool holds);

    bool isAtEnd() const { return next_ == pieces_.size(); }
    /// Whether the text held exactly what was asked of it.
    bool wasSound() const { return pieces_.empty() || (!isDamaged_ && isAtEnd()); }

private:
    std::optional<bool> flag();
    template <class T>
    void fill(std::vector<T>& values, int stored, std::optional<T> (SectionReader::*readOne)());
    template <class T>
    int fillCounted(std::vector<T>& values, std::optional<T> (SectionReader::*readOne)());

    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    bool isDamaged_ = false;
};

/// One flag of each row.
template <class Row>
std::vector<bool> flagsOf(const std::vector<Row>& rows, bool Row::*flag) {
    std::vector<bool> flags;
    flags.reserve(rows.size());
    for (const Row& row : rows) flags.push_back(row.*flag);
    return flags;
}

}  // namespace QX::Generics
