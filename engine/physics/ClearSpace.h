#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

/// Boxes that are known to hold no part of a shape that stays put, so that a line inside one of them needs no exact
/// test. A line cast against a whole town or a whole landscape walks its tree of triangles, and the short lines that
/// trace an aircraft from frame to frame mostly pass through the same empty air.
class ClearSpace {
public:
    /// Whether the line lies wholly in a box that holds nothing. `isClear` says whether a box holds no part of the
    /// shape; it is asked only when no box that is already known settles the question.
    bool holds(Vec3 from, Vec3 to, const std::function<bool(const Bounds&)>& isClear);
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
