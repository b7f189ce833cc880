#pragma once

#include "engine/math/Color.h"
#include "engine/ui/layout/Bounds2.h"

// Without a graphics card each triangle costs, so a shape is nine rectangles at most.
namespace engine {

class Painter;

struct RoundedBox {
    Bounds2 box;
    float radius = 0;

    /// `radius`, or as much of it as there is room for.
    float fittedRadius() const {
        return std::clamp(std::min(box.size().x, box.size().y) / 2, 0.F, std::max(radius, 0.F));
    }
    RoundedBox grown(float by) const;
};

/// A colour that changes from the top of `box` to its bottom, or from left to right.
struct Wash {
    Color from;
    Color to;
    Bounds2 box;
    bool sideways = false;

    static Wash flat(Color color) { return {color, color}; }
    Color at(Vec2 point) const;
};

void fillRounded(Painter& painter, const RoundedBox& shape, const Wash& wash);
/// The line lies inside the shape.
void strokeRounded(Painter& painter, const RoundedBox& shape, float width, const Wash& wash);
/// Only around the shape: nothing is drawn where the shape itself will be.
void castShadow(Painter& painter, const RoundedBox& shape, float spread, Color color);

}  // namespace engine
