#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

/// A ribbon that its object leaves behind. It starts afresh when enabled, and after a jump.
class TrailRenderer : public Drawable {
public:
    /// Seconds that a point of it lasts.
    float time = 1;
    float width = 1;
    /// Over 0 (the head) to 1 (the tail).
    Curve widthOverLife = Curve::constant(1);
    std::vector<Color> colors{{1, 1, 1, 1}, {1, 1, 1, 0}};
    /// 0..1: how far it adds light rather than covering.
    float glow = 0;
    /// It fades out as the object slows from this speed to half of it.
    float minSpeed = 0;
    bool emitting = true;

    void clear() { points_.clear(); }
    void draw(DrawList& list) override;

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double time;
        float strength;
    };

    RibbonPoint shape(const View& view, const Point& point) const;

    std::vector<Point> points_;
    std::vector<RibbonPoint> ribbon_;
};

}  // namespace engine
