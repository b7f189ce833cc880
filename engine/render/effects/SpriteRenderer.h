#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

/// A flat, unlit shape in its object's xy plane, or turned to the viewer. It scales with the object.
class SpriteRenderer : public Drawable {
public:
    SpriteShape shape = SpriteShape::Disc;
    Color color;
    Vec2 size{1};
    bool billboard = false;
    /// 0..1: how far it adds light rather than covering.
    float glow = 0;
    /// For what a camera may fly through: see `shrinkNear`.
    float shrinksWithin = 0;

    void draw(DrawList& list) override;
};

}  // namespace engine
