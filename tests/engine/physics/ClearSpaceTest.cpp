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
    const TriangleMesh mesh{{{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}, {-3000, 60, -3000}, {3000, 60, -3000}, {0, 60, 3000}},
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

// Short steps along flights that set out through empty air and close in on the surfaces, skim them or pass through
// them, as an aircraft's frames do: a volume that has answered many of them answers each as one asked for the first
// time. Starts and ends are in the shape's own space.
TEST(ClearSpaceTest, AVolumeAnswersAsIfNothingHadBeenCastBefore) {
    const struct {
        const char* name;
        ColliderShape shape;
        Vec3 position;
        Quat rotation;
        Vec3 start;
        std::vector<Vec3> ends;
    } cases[] = {
        {"town", town(), {0, 0, 0}, Quat(), {0, 0, -150}, {{0, 0, 50}, {0, 100, 50}, {40, 0, 50}}},
        {"turned town", town(), {400, 30, -200}, fromEuler({0, 30, 10}), {0, 0, -150}, {{0, 0, 50}, {0, 100, 50}}},
        {"slope", slope(), {0, 0, 0}, Quat(), {0, 80, -100}, {{0, -60, 60}, {0, 70, 100}}},
    };
    constexpr float kFrames = 130;
    for (const auto& [name, shape, position, rotation, start, ends] : cases) {
        int hits = 0;
        int misses = 0;
        const auto compare = [&](const Volume& warm, Vec3 from, Vec3 to) {
            const auto cached = warm.castLine(from, to);
            const auto exact = castOnce(shape, position, rotation, from, to);
            ASSERT_EQ(cached.has_value(), exact.has_value())
                << name << " from " << from.x << " " << from.y << " " << from.z;
            if (exact) {
                EXPECT_EQ(cached->fraction, exact->fraction) << name;
            }
            ++(exact ? hits : misses);
        };
        // A flight that sets out a little further back asks about its boxes at other places along the way.
        std::vector<Vec3> offsets{{-20, -20, 0}, {20, 0, 0}, {-5, 5, 0}};
        for (float back = 0; back < 32; back += 0.5F) offsets.emplace_back(0, 0, -back);
        for (const Vec3& end : ends) {
            for (const Vec3& offset : offsets) {
                Volume warm(shape, Vec3(1));
                warm.place(position, rotation);
                const Vec3 from = position + rotation * (start + offset);
                const Vec3 step = rotation * (end - start) / kFrames;
                for (float frame = 0; frame < kFrames; ++frame) {
                    compare(warm, from + step * frame, from + step * (frame + 1));
                }
                // The whole flight at once starts in air that is known to be clear, but leaves it.
                compare(warm, from, from + step * kFrames);
            }
        }
        EXPECT_GT(hits, 5) << name;
        EXPECT_GT(misses, 500) << name;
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
