#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

/// An unlit line through points, turned to the viewer.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    /// Whether the points are in the world's space rather than the object's.
    bool worldSpace = false;
    bool loop = false;
    float width = 1;
    Color color;
    /// 0..1: how far it adds light rather than covering.
    float glow = 0;

    void draw(DrawList& list) override;

private:
    std::vector<RibbonPoint> ribbon_;
};

}  // namespace engine
