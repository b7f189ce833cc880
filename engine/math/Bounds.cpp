/*
 * Moves boxes by a matrix and tests spheres and boxes against six planes taken from a
 * view-projection matrix.
 */
#include "engine/math/Bounds.h"

namespace engine {

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (isEmpty()) return {};
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return around(matrix * Vec4(center(), 1), spread * size());
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view when x, y and z each lie between -w and w. Each plane is one of those
    // conditions, positive on the inside.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
               rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(Vec3(plane), center) + plane.w >= -radius; });
}

bool Frustum::sees(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    const Vec3 center = bounds.center();
    const Vec3 half = bounds.size() / 2.F;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // How far the box reaches along the normal: (0.6, 0.8, 0) with half sizes (1, 2, 1) gives
        // 2.2.
        return glm::dot(Vec3(plane), center) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
    });
}

}  // namespace engine
