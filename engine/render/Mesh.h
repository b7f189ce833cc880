#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

namespace gl {
class Geometry;
}

/// A colour in four bytes, as vertices and textures hold it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    PackedColor() = default;
    PackedColor(Color color) : r(pack(color.r)), g(pack(color.g)), b(pack(color.b)), a(pack(color.a)) {}
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    static std::uint8_t pack(float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5F); }
};

/// What a surface is like. Light is worked out per vertex.
struct Finish {
    Color color;
    /// 0..1: how much it shines by itself, whatever the light.
    float glow = 0;
    /// 0..1: how much it mirrors the sun and the sky.
    float gloss = 0;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    PackedColor color;
    std::uint8_t glow = 0;
    std::uint8_t gloss = 0;

    Vertex() = default;
    Vertex(Vec3 at, Vec3 facing, const Finish& finish);
};

/// Triangles in memory, which go to the graphics device when first drawn. The front of triangle a, b, c is the side
/// that cross(b - a, c - a) points to: clockwise, seen from there.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// For terrain: each triangle takes the lit colour of its last vertex, so a grid that shares vertices looks
    /// faceted.
    bool faceted = false;

    /// These two give flat faces.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, const Finish& finish);
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Finish& finish);
    /// Call this after changing the fields of a mesh that was already measured or drawn.
    void changed();

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& bounds() const;
    const gl::Geometry& geometry() const;

private:
    mutable Bounds bounds_;
    mutable std::shared_ptr<gl::Geometry> geometry_;
};

}  // namespace engine
