/*
 * Checks that the different views of the land agree: the height query, the collider, the scenery
 * and the drawn chunks. The TerrainTest cases build a landscape in a world and probe it with rays
 * and height queries. The ChunkMeshTest cases need no world; they make chunk meshes straight from
 * a HeightGrid and test them by geometry, by matching edges and by adding up area.
 */
#include <set>

#include "engine/physics/Casts.h"
#include "engine/render/DrawList.h"
#include "engine/render/terrain/ChunkMesh.h"
#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/render/terrain/TerrainRecipe.h"
#include "tests/support/WorldTest.h"

namespace {

class TerrainTest : public WorldTest {
protected:
    Terrain& landscape(const std::string& name, const std::string& parameters, const std::string& more = "") {
        // Begins with an empty world, so that the<Terrain>() finds the new land. Objects from an
        // earlier landscape() call are gone afterwards.
        restart();
        build(fmt::format("- {{use: landscapes/{}, with: {{{}}}}}\n{}", name, parameters, more));
        frames(2);
        return the<Terrain>();
    }
};

TEST_F(TerrainTest, HeightQueryColliderAndGroundedObjectsAgree) {
    // The land is moved off the origin in all three axes, so a query or a collider that forgets
    // the offset gives another height. Hut stands before Land in the list and must find the ground
    // all the same.
    build(R"(
- {name: Hut, OnGround: {height: 2}, position: [1311, 0, -777]}
- name: Land
  position: [500, 40, -200]
  Terrain: {recipe: {base: 300, noise: [{width: 200, height: 100}], size: 3000}}
  TerrainCollider: {}
  SceneryCollider: {})");
    frames(2);
    EXPECT_NEAR(at("Hut").position().y, groundHeightAt(1311, -777) + 2, 0.01);
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        // The land reaches from -1000 to 2000 in x and from -1700 to 1300 in z; the points keep
        // 100 away from its edges.
        const Vec3 above{random.range(-900.F, 1900.F), 1000, random.range(-1600.F, 1200.F)};
        const std::optional<CastHit> hit = castRay(above, -kUp, 2000);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, groundHeightAt(above.x, above.z), 0.1);
    }
}

TEST_F(TerrainTest, ACourseIsClearInEveryLandscape) {
    const Vec3 from{-2500, 70, 2000};
    const Vec3 to{2500, 110, -700};
    // Level and square to the course, since it is a cross product with up.
    const Vec3 aside = normalized(glm::cross(to - from, kUp)) * 90.F;
    for (const char* name : {"islands", "farmland", "canyon", "mountains", "city"}) {
        landscape(name, "");
        // Without a course the line must hit something, or the check below would prove nothing.
        EXPECT_TRUE(castLine(from, to)) << name << " has nothing to clear";
        // The course runs from a point to an object, and its numbers repeat `from` and `to` above.
        // Change them together.
        landscape(name, "courses: [{points: [[-2500, 70, 2000]], objects: [/End]}]",
                  "- {name: End, position: [2500, 110, -700]}");
        for (const Vec3& offset : {Vec3(), aside, -aside, kUp * -20.F}) {
            EXPECT_FALSE(castLine(from + offset, to + offset)) << name;
        }
    }
}

TEST_F(TerrainTest, AFlatIsLevelBareAndCanBeApproached) {
    const Terrain& terrain = landscape("mountains", "flats: [{object: /Strip, size: [200, 900], approach: 1000}]",
                                       "- {name: Strip, position: [1500, 60, 1200], rotation: [0, 50, 0]}");
    const SceneObject& strip = at("Strip");
    // In the strip's own axes, which are turned by 50 degrees: three corners of the 200 by 900
    // flat and its middle.
    for (const Vec3& corner : {Vec3(100, 0, 450), Vec3(-100, 0, 450), Vec3(100, 0, -450), Vec3()}) {
        EXPECT_NEAR(groundHeightAt(strip.toWorld(corner).x, strip.toWorld(corner).z), 60, 0.01);
    }
    // A descent towards the strip's near end, from 60 down to 2 above it over 1000 metres. It
    // starts within the approach, which reaches 1000 beyond the end at -450.
    EXPECT_FALSE(castLine(strip.toWorld({0, 60, -1400}), strip.toWorld({0, 2, -400})));
    for (int kind = 0; kind < countOf(terrain.recipe->scenery); ++kind) {
        // A kind without instances would let the loop below pass unseen.
        EXPECT_FALSE(terrain.scenery(kind).empty());
        for (const Instance& instance : terrain.scenery(kind)) {
            const Vec3 offset = glm::abs(strip.toLocal(instance.position));
            // Outside on one axis is enough to be off the flat.
            ASSERT_TRUE(offset.x > 100 || offset.z > 450);
            ASSERT_GT(groundHeightAt(instance.position.x, instance.position.z), 0);
        }
    }
}

TEST_F(TerrainTest, TheSeedAloneDecidesTheLand) {
    // Copied, because the next landscape() call restarts the world this field belongs to.
    const std::vector<float> heights = landscape("canyon", "seed: 4").grid().field()->heights;
    EXPECT_TRUE(landscape("canyon", "seed: 4").grid().field()->heights == heights);
    EXPECT_FALSE(landscape("canyon", "seed: 5").grid().field()->heights == heights);
}

TEST(ChunkMeshTest, NeighboursOfDifferentDetailLeaveNoCrack) {
    const HeightGrid grid({.base = 500, .noise = {{.width = 90}}}, 1, 3 * kChunkCells, 10);
    // Five chunks form a cross. The third number is a chunk's step and the last four are those of
    // its neighbours. The outer chunks give their own step on all sides, so closing the seams is
    // left to the finer chunk in the middle.
    const ChunkKey keys[] = {{1, 1, 1, {2, 8, 4, 2}},
                             {0, 1, 2, {2, 2, 2, 2}},
                             {1, 0, 8, {8, 8, 8, 8}},
                             {2, 1, 4, {4, 4, 4, 4}},
                             {1, 2, 2, {2, 2, 2, 2}}};
    // In a surface without cracks, every edge inside is run along once in each direction.
    std::set<std::array<float, 4>> edges;
    for (const ChunkKey& key : keys) {
        const Mesh mesh = makeChunkMesh(grid, {}, key);
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            const Vec3 from = mesh.vertices[mesh.indices[i]].position;
            // The next corner of the same triangle, wrapping at its end: for i = 5 this is index
            // 3.
            const Vec3 to = mesh.vertices[mesh.indices[i - i % 3 + (i + 1) % 3]].position;
            // An edge cancels the one that runs the opposite way, and what has no partner stays in
            // the set. The positions are compared exactly, so both chunks must arrive at the same
            // floats along a seam.
            if (edges.erase({to.x, to.z, from.x, from.z}) == 0) edges.insert({from.x, from.z, to.x, to.z});
        }
    }
    float openLength = 0;
    for (const auto& [fromX, fromZ, toX, toZ] : edges) openLength += std::hypot(toX - fromX, toZ - fromZ);
    // The outline of a cross of five squares has 12 sides.
    EXPECT_FLOAT_EQ(openLength, 12 * kChunkCells * 10) << "only the outline of the cross may be open";
}

TEST(ChunkMeshTest, ContoursCutTheLandCleanlyAndLoseNoneOfIt) {
    const HeightGrid grid({.base = 500, .noise = {{.width = 90}}}, 1, kChunkCells, 10);
    const Mesh mesh = makeChunkMesh(grid, {.contours = {490, 500}}, {});
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // The upward part of the cross product is the triangle's area seen from above, and a
        // triangle facing down would be subtracted.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        // The braces choose the minmax that returns values; the corners are temporaries, and
        // references to them would dangle.
        const auto [low, high] = std::minmax({corner(0).y, corner(1).y, corner(2).y});
        // A triangle may touch a contour but not reach across it by more than the rounding margin.
        for (const float contour : {490.F, 500.F}) ASSERT_FALSE(low < contour - 0.01F && high > contour + 0.01F);
    }
    EXPECT_NEAR(area, 320 * 320, 5);
}

}  // namespace
