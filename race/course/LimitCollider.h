#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "race/path/Path.h"

namespace QX::Generics {

/// The boundary of the flying area: a roof, and walls that keep one distance from the track and its sections.
/// Its object stays at the origin, and comes after the paths in the scene.
class LimitCollider : public Collider {
public:
    /// The foot of a piece of wall, as x and z.
    struct Wall {
        Vec2 from;
        Vec2 to;
    };

    Ref<Path> path;
    float distanceToPath = 220;
    float height = 600;

    const std::vector<Wall>& walls() const { return walls_; }
    ColliderShape shape() const override;

private:
    void onCreate() override;

    std::vector<Wall> walls_;
    std::shared_ptr<const TriangleMesh> mesh_;
};

/// Shows a boundary as a field of tiles that light up around whoever comes near.
class LimitFence : public Drawable {
public:
    Ref<LimitCollider> limit;
    Color color;
    /// Metres from which it can be seen.
    float reach = 150;

    void draw(DrawList& list) override;

private:
    void drawColumn(DrawList& list, const LimitCollider::Wall& wall) const;
};

}  // namespace QX::Generics
