#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Where two volumes meet. Moving the first by `depth` along `normal` frees it.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    float depth = 0;
};

struct LineHit {
    /// How far along the line, 0..1.
    float fraction = 0;
    Vec3 normal;
};

/// A shape at its place in the world, and the exact tests on it.
class Volume {
public:
    Volume(const ColliderShape& shape, Vec3 scale);
    Volume(Volume&&) noexcept;
    Volume& operator=(Volume&&) noexcept;
    ~Volume();

    void place(Vec3 position, Quat rotation);
    Bounds bounds() const;
    bool isConvex() const;

    /// Nothing for a line that starts inside.
    std::optional<LineHit> castLine(Vec3 from, Vec3 to) const;
    /// True when nothing within `bounds` can touch this volume, as far as is known: always false for a convex one,
    /// whose own tests are quick. It may remember the space around `bounds`, and forgets it when the volume moves.
    bool keepsClearOf(const Bounds& bounds) const;

    /// The rest is for convex volumes. `travel` is how far this one has just come, relative to the other.
    bool overlaps(const Volume& other) const;
    std::optional<ContactPoint> touch(const Volume& other) const;
    std::optional<ContactPoint> sweep(const Volume& other, Vec3 travel) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace engine
