#pragma once

#include <algorithm>

namespace engine {

/// A list's length as the `int` that game rules count in.
template <class List>
int countOf(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool hasIndex(const List& list, int index) {
    return index >= 0 && index < countOf(list);
}

/// The entry at `index`; outside the list, an empty reference, an empty text or 0.
template <class List>
typename List::value_type entryOrNone(const List& list, int index) {
    return hasIndex(list, index) ? list[index] : typename List::value_type{};
}

/// The position of `value` in `list`, or -1.
template <class List, class Value>
int indexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return indexOf(list, value) >= 0;
}

/// `index` brought into [0, count), as on a wheel.
inline int wrapIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

}  // namespace engine
