#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

/// Boxes that are known to hold no part of a shape that stays put, so that a line or a body inside one of them needs
/// no exact test. A test against a whole town or a whole landscape walks its tree of triangles, and the aircraft
/// mostly fly through the same empty air from one frame to the next.
class ClearSpace {
public:
    /// Whether `inner` lies wholly in a box that holds nothing. `isClear` says whether a box holds no part of the
    /// shape; it is asked only when no box that is already known settles the question.
    bool holds(const Bounds& inner, const std::function<bool(const Bounds&)>& isClear);
    /// For a shape that has moved.
    void forget() { boxes_.clear(); }

private:
    struct Box {
        Bounds bounds;
        bool isClear;
    };

    std::vector<Box> boxes_;
    /// The entry that the next new box replaces, once there are enough.
    std::size_t oldest_ = 0;
};

}  // namespace engine
