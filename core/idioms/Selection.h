#pragma once

#include <optional>
#include <vector>

#include "engine/base/Lists.h"

/// How a menu orders a record's rows: as they stand, or through a custom list of row indexes.
/// Menus store a position; `rowAt` turns it into the row. The records hand these out by their `order()`.
class Selection {
public:
    Selection(bool inListOrder, const std::vector<int>& customList, int rowCount)
        : customList_(inListOrder ? nullptr : &customList), rowCount_(rowCount) {}

    int count() const { return customList_ ? engine::countOf(*customList_) : rowCount_; }
    int rowAt(int position) const { return customList_ ? customList_->at(position) : position; }

private:
    const std::vector<int>* customList_;
    int rowCount_;
};

/// The next position on a wheel of `count` that `qualifies`, going in `direction`; 0 tries `position` itself first.
/// Nothing when a whole round finds none.
template <class Test>
std::optional<int> browseFrom(int position, int direction, int count, Test qualifies) {
    const int step = direction == 0 ? 1 : direction;
    for (int tried = 0; tried < count; ++tried) {
        const int candidate = engine::wrapIndex(position + direction + tried * step, count);
        if (qualifies(candidate)) return candidate;
    }
    return std::nullopt;
}
