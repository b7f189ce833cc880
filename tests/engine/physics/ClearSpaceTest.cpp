#include <gtest/gtest.h>

#include "engine/physics/Volume.h"

namespace {

using namespace engine;

ColliderShape wall() {
    const TriangleMesh mesh{{{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}}, {0, 1, 2}};
    return {.kind = ColliderShape::Kind::Mesh, .mesh = std::make_shared<TriangleMesh>(mesh)};
}

/// A wall, and a lid so large that the library's tolerance at its edges is at its widest.
ColliderShape town() {
    const TriangleMesh mesh{{{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}, {-3000, 12, -3000}, {3000, 12, -3000}, {0, 12, 3000}},
                            {0, 1, 2, 3, 4, 5}};
    return {.kind = ColliderShape::Kind::Mesh, .mesh = std::make_shared<TriangleMesh>(mesh)};
}

/// Rises by one for every two along z.
ColliderShape slope() {
    const HeightField field{3, 3, 100, {-50, -50, -50, 0, 0, 0, 50, 50, 50}};
    return {.kind = ColliderShape::Kind::Heights, .heights = std::make_shared<HeightField>(field)};
}

std::optional<LineHit> castOnce(const ColliderShape& shape, Vec3 position, Quat rotation, Vec3 from, Vec3 to) {
    Volume fresh(shape, Vec3(1));
    fresh.place(position, rotation);
    return fresh.castLine(from, to);
}

// Short steps along flights that close in on the surfaces, skim them and pass through them, as an aircraft's frames
// do: a volume that has answered many of them answers each as one that is asked for the first time.
TEST(ClearSpaceTest, AVolumeAnswersAsIfNothingHadBeenCastBefore) {
    const struct {
        const char* name;
        ColliderShape shape;
        Vec3 position;
        Quat rotation;
    } cases[] = {
        {"town", town(), {0, 0, 0}, Quat()},
        {"turned town", town(), {400, 30, -200}, fromEuler({0, 30, 10})},
        {"slope", slope(), {0, 0, 0}, Quat()},
    };
    for (const auto& [name, shape, position, rotation] : cases) {
        Volume warm(shape, Vec3(1));
        warm.place(position, rotation);
        int hits = 0;
        int misses = 0;
        for (float height = -20; height <= 20; height += 2.5F) {
            for (float side = -12; side <= 12; side += 3) {
                const Vec3 start = position + rotation * Vec3(side, height, -60);
                const Vec3 step = rotation * Vec3(0.01F * side, -0.01F * height, 1.5F);
                for (int frame = 0; frame < 80; ++frame) {
                    const Vec3 from = start + step * static_cast<float>(frame);
                    const auto cached = warm.castLine(from, from + step);
                    const auto exact = castOnce(shape, position, rotation, from, from + step);
                    ASSERT_EQ(cached.has_value(), exact.has_value())
                        << name << " from " << from.x << " " << from.y << " " << from.z;
                    if (exact) {
                        EXPECT_EQ(cached->fraction, exact->fraction) << name;
                    }
                    ++(exact ? hits : misses);
                }
            }
        }
        EXPECT_GT(hits, 5) << name;
        EXPECT_GT(misses, 1000) << name;
    }
}

TEST(ClearSpaceTest, AVolumeThatMovesForgetsWhereItWasNot) {
    Volume moving(wall(), Vec3(1));
    moving.place({0, 0, 100}, Quat());
    EXPECT_FALSE(moving.castLine({0, 0, -1}, {0, 0, 1}));
    moving.place({0, 0, 0}, Quat());
    EXPECT_TRUE(moving.castLine({0, 0, -1}, {0, 0, 1}));
}

}  // namespace
