/*
 * Builds two kinds of mesh by formula: a ball, by splitting the facets of an icosahedron again and
 * again, and a grid of closed rings, by joining each ring to the one before it.
 */
#include "engine/render/Shapes.h"

#include "engine/base/Lists.h"

namespace engine {
namespace {

std::vector<Facet> icosahedron() {
    // The latitude at which an icosahedron's two rings of five lie when its other two corners are
    // the poles: the angle whose tangent is 1/2.
    constexpr float kRingElevation = 26.565F;
    constexpr int kRingCorners = 10;
    // The two rings, interleaved: even corners lie above the equator.
    const auto corner = [](int i) {
        const float heading = 360.F * static_cast<float>(i % kRingCorners) / kRingCorners;
        return fromEuler({i % 2 == 0 ? -kRingElevation : kRingElevation, heading, 0}) * kForward;
    };
    std::vector<Facet> facets;
    for (int i = 0; i < kRingCorners; i += 2) {
        // Each of the five passes adds an upper cap, two side facets and a lower cap, 20 in all.
        // Corner numbers past 9 wrap round inside `corner`.
        facets.push_back({kUp, corner(i), corner(i + 2)});
        facets.push_back({corner(i), corner(i + 1), corner(i + 2)});
        facets.push_back({corner(i + 1), corner(i + 3), corner(i + 2)});
        facets.push_back({-kUp, corner(i + 3), corner(i + 1)});
    }
    return facets;
}

}  // namespace

std::vector<Facet> ballFacets(int splits) {
    // `splits` must not be negative, since the recursion ends at 0. Two splits give 320 facets.
    if (splits == 0) return icosahedron();
    std::vector<Facet> facets;
    for (const auto& [a, b, c] : ballFacets(splits - 1)) {
        // Normalizing pushes the middle of each edge out to the sphere.
        const Vec3 ab = normalized(a + b);
        const Vec3 bc = normalized(b + c);
        const Vec3 ca = normalized(c + a);
        facets.insert(facets.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return facets;
}

Mesh ringGrid(const std::vector<float>& ringValues, int spokes) {
    Mesh mesh;
    for (int ring = 0; ring < countOf(ringValues); ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const float angle = 2 * kPi * static_cast<float>(spoke) / static_cast<float>(spokes);
            mesh.vertices.emplace_back(Vec3(std::sin(angle), ringValues[ring], std::cos(angle)), kUp, Finish{});
            if (ring == 0) continue;
            const std::uint32_t here = ring * spokes + spoke;
            // The last spoke joins the first: with 4 spokes, vertex 7 of ring 1 has vertex 4 as
            // its next.
            const std::uint32_t next = ring * spokes + (spoke + 1) % spokes;
            mesh.indices.insert(mesh.indices.end(), {here - spokes, here, next, here - spokes, next, next - spokes});
        }
    }
    return mesh;
}

}  // namespace engine
