#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// A convex polygon of one finish. Its points run clockwise, seen from the side that `normal` points to.
struct Face {
    std::vector<Vec3> points;
    Vec3 normal;
    Finish finish;

    static Face through(std::vector<Vec3> points);
    void flip();
    Face transformed(const Mat4& matrix) const;
    void addTo(Mesh& mesh) const;
};

using Faces = std::vector<Face>;

/// The points p with dot(p, normal) <= offset.
struct HalfSpace {
    Vec3 normal;
    float offset = 0;
};

/// Returns the piece of `face` inside every half space and adds the rest to `outside`.
/// A face that misses the region goes there whole, and the result has no points.
Face cut(const Face& face, std::span<const HalfSpace> region, Faces& outside);

}  // namespace engine
