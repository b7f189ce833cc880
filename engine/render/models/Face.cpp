/*
 * Builds, transforms and splits flat convex polygons, and turns them into triangles.
 * Face::through() derives the normal from the order of the points, and the other methods keep the
 * two in step. cut() trims a face by one half space after another and collects what falls off. A
 * face without points stands for "nothing", so callers test `points` before they use a result.
 */
#include "engine/render/models/Face.h"

namespace engine {
namespace {

constexpr float kOnPlane = 1e-4F;

/// Keeps the inner side in `face` and returns the outer one. A face that lies in the plane counts as inside.
Face trim(Face& face, const HalfSpace& space) {
    const auto depth = [&](Vec3 point) { return glm::dot(point, space.normal) - space.offset; };
    Face outer{{}, face.normal, face.finish};
    // A face that an earlier trim emptied also returns here, so it yields no more offcuts.
    if (std::ranges::all_of(face.points, [&](Vec3 point) { return depth(point) <= kOnPlane; })) return outer;

    std::vector<Vec3> inner;
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const Vec3 from = face.points[i];
        const Vec3 to = face.points[(i + 1) % face.points.size()];
        if (depth(from) <= kOnPlane) inner.push_back(from);
        // A corner within the tolerance of the plane goes to both pieces, so each of them keeps
        // its full outline.
        if (depth(from) >= -kOnPlane) outer.points.push_back(from);
        if (std::min(depth(from), depth(to)) < -kOnPlane && std::max(depth(from), depth(to)) > kOnPlane) {
            // Depths of -1 and 3 give -1 / (-1 - 3) = 0.25, a quarter of the way along the edge.
            // Both pieces get the very same point.
            inner.push_back(lerp(from, to, depth(from) / (depth(from) - depth(to))));
            outer.points.push_back(inner.back());
        }
    }
    face.points = inner.size() >= 3 ? inner : std::vector<Vec3>{};
    return outer;
}

}  // namespace

// Repeated neighbours are dropped, so a quad with one collapsed side becomes a triangle. Points
// that span no area give a face without points.
Face Face::through(std::vector<Vec3> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    Vec3 area;
    for (std::size_t i = 2; i < points.size(); ++i) {
        area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    }
    if (glm::length(area) < 1e-9F) return {};
    return {std::move(points), glm::normalize(area)};
}

void Face::flip() {
    std::ranges::reverse(points);
    normal = -normal;
}

Face Face::transformed(const Mat4& matrix) const {
    const glm::mat3 linear(matrix);
    Face result = *this;
    for (Vec3& point : result.points) point = Vec3(matrix * Vec4(point, 1));
    // The inverse transpose keeps the normal at right angles to the face under uneven scaling, so
    // the matrix must have an inverse.
    result.normal = glm::normalize(glm::transpose(glm::inverse(linear)) * normal);
    // A mirroring matrix turns the winding round, and reversing the points matches it to the
    // normal again.
    if (glm::determinant(linear) < 0) std::ranges::reverse(result.points);
    return result;
}

void Face::addTo(Mesh& mesh) const {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& point : points) mesh.vertices.emplace_back(point, normal, finish);
    // A fan from the first point, which is right only for convex faces: 5 points give 3 triangles.
    for (std::uint32_t i = 2; i < points.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

Face cut(const Face& face, std::span<const HalfSpace> region, Faces& outside) {
    Face inside = face;
    Faces offcuts;
    for (const HalfSpace& space : region) {
        Face offcut = trim(inside, space);
        if (offcut.points.size() >= 3) offcuts.push_back(std::move(offcut));
    }
    // A face that only crosses some of the planes may have been split without reaching the region.
    // Its offcuts are dropped for the whole face, which avoids needless seams.
    if (inside.points.empty()) offcuts = {face};
    outside.insert(outside.end(), offcuts.begin(), offcuts.end());
    return inside;
}

}  // namespace engine
