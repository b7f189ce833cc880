/*
 * Builds flat-faced meshes and keeps two results worked out on demand: the bounds and the device
 * geometry. `changed` drops both, and the next call to `bounds` or `geometry` makes them again
 * from the vertices and indices.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/Geometry.h"

namespace engine {

Vertex::Vertex(Vec3 at, Vec3 facing, const Finish& finish)
    : position(at),
      normal(facing),
      color(finish.color),
      glow(PackedColor::pack(finish.glow)),
      gloss(PackedColor::pack(finish.gloss)) {}

void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, const Finish& finish) {
    const Vec3 normal = normalized(glm::cross(b - a, c - a));
    for (const Vec3& corner : {a, b, c}) {
        // Corners are never shared between faces, since each vertex holds its face's normal.
        indices.push_back(vertices.size());
        vertices.emplace_back(corner, normal, finish);
    }
    changed();
}

void Mesh::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Finish& finish) {
    // The diagonals give one normal for all four corners, even if they are not quite in one plane.
    const Vec3 normal = normalized(glm::cross(c - a, d - b));
    // Indices go first, while the size is still the index that `a` will get: after 4 vertices they
    // are 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (const Vec3& corner : {a, b, c, d}) vertices.emplace_back(corner, normal, finish);
    changed();
}

void Mesh::changed() {
    bounds_ = {};
    geometry_.reset();
}

const Bounds& Mesh::bounds() const {
    if (bounds_.isEmpty()) {
        for (const Vertex& vertex : vertices) bounds_.include(vertex.position);
    }
    return bounds_;
}

const gl::Geometry& Mesh::geometry() const {
    if (geometry_) return *geometry_;
    using enum gl::Attribute::Type;
    // This must match `Vertex`. The last attribute reads two bytes from `glow` on, so `gloss` has
    // to follow it directly.
    const std::initializer_list<gl::Attribute> layout{{3, Float, offsetof(Vertex, position)},
                                                      {3, Float, offsetof(Vertex, normal)},
                                                      {4, Byte, offsetof(Vertex, color)},
                                                      {2, Byte, offsetof(Vertex, glow)}};
    geometry_ = std::make_shared<gl::Geometry>(sizeof(Vertex), layout);
    geometry_->setVertices(vertices.data(), vertices.size());
    geometry_->setIndices(indices);
    return *geometry_;
}

}  // namespace engine
