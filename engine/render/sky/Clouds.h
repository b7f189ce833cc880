#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace engine {

/// An endless field of faceted clouds that drifts on the wind.
class Clouds {
public:
    Clouds();
    /// `cover` is 0..1, and `heights` are those of the lowest and the highest.
    void draw(DrawList& list, float cover, Vec2 heights) const;

private:
    struct Shape {
        Mesh near;
        Mesh far;
    };
    struct Cloud {
        /// The y is 0..1 between the heights.
        Instance pose;
        int shape;
    };

    std::array<Shape, 6> shapes_;
    std::vector<Cloud> clouds_;
};

}  // namespace engine
