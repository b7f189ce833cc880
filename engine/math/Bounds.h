#pragma once

#include <array>
#include <limits>

#include "engine/math/Math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2.F, center + size / 2.F}; }

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.F; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// 0 inside.
    float distanceTo(Vec3 point) const { return glm::distance(point, glm::max(min, glm::min(max, point))); }
    /// The smallest box that holds this one once it is moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

/// The space that a camera sees. A test may say yes for something just outside a corner, but never no wrongly.
class Frustum {
public:
    /// Sees everything.
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool sees(Vec3 center, float radius = 0) const;
    bool sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
