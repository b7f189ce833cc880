/*
 * Builds a few cloud shapes once, each as a finer and a coarser mesh, and scatters a fixed list of
 * poses over a square field. Drawing copies the first poses of that list, shifts them with the
 * wind, wraps them around the viewer and queues one instance for each. The stored poses stay as
 * they were built, so where a cloud appears follows from game time, the camera and the given
 * heights.
 */
#include "engine/render/sky/Clouds.h"

#include "engine/Engine.h"
#include "engine/render/Quality.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr int kCloudCount = 210;
constexpr float kFieldSize = 15000;
constexpr Vec2 kSizes{55, 190};  // the radius of the largest puff
constexpr Vec3 kWind{5, 0, 2};
constexpr float kFinePixels = 22;
// In units of the middle puff's radius, which is 1 until a pose scales the shape.
constexpr float kBase = -0.22F;

struct Puff {
    Vec3 center;
    float radius;
    Quat turn;
};

/// A large puff in the middle, smaller ones trailing off to both sides, and a few at its foot.
std::vector<Puff> arrangePuffs(Random& random) {
    std::vector<Puff> puffs;
    const auto add = [&](float x, float z, float radius) {
        puffs.push_back({{x, radius * 0.2F, z}, radius, fromEuler(random.insideUnitSphere() * 180.F)});
    };
    add(0, 0, 1);
    for (const float side : {-1.F, 1.F}) {
        float x = 0;
        float radius = 1;
        for (int left = random.range(2, 4); left > 0; --left) {
            x += side * radius * random.range(0.85F, 1.1F);
            radius *= random.range(0.6F, 0.84F);
            add(x, random.range(-0.3F, 0.3F), radius);
        }
        add(random.range(-0.7F, 0.7F), side * 0.8F, random.range(0.5F, 0.68F));
    }
    return puffs;
}

// Asks whether one single puff holds all the corners, for then, a ball being convex, it holds the
// whole facet. The 0.82 spares facets just under the round surface, since a puff's flat facets cut
// inside it.
bool isBuried(const Facet& facet, const std::vector<Puff>& puffs) {
    return std::ranges::any_of(puffs, [&](const Puff& puff) {
        return std::ranges::all_of(facet,
                                   [&](Vec3 at) { return glm::distance(at, puff.center) < puff.radius * 0.82F; });
    });
}

Mesh buildCloud(const std::vector<Puff>& puffs, int splits) {
    Mesh mesh;
    for (const Puff& puff : puffs) {
        for (Facet facet : ballFacets(splits)) {
            for (Vec3& corner : facet) corner = puff.center + puff.turn * corner * puff.radius;
            if (isBuried(facet, puffs)) continue;
            // Flattens the underside: a corner below the base keeps 30% of its depth under it, so
            // -0.8 becomes -0.22 - 0.3 * 0.58 = -0.394. Higher corners stay, as the lerp falls
            // below them. This comes after the burial test, which needs the round shape.
            for (Vec3& corner : facet) corner.y = std::max(corner.y, lerp(kBase, corner.y, 0.3F));
            mesh.addTriangle(facet[0], facet[1], facet[2], {});
        }
    }
    return mesh;
}

/// The copy of a point, in a field that repeats, which is nearest to the viewer.
float wrapAround(float value, float viewer) {
    return viewer + repeat(value - viewer, kFieldSize) - kFieldSize / 2;
}

}  // namespace

Clouds::Clouds() {
    // The seed is fixed, and shapes and poses draw from the same sequence, so one more draw
    // anywhere changes all that follows it.
    Random random(7);
    for (Shape& shape : shapes_) {
        // Both meshes share these puffs, so a cloud keeps its form when it changes between them.
        const std::vector<Puff> puffs = arrangePuffs(random);
        shape = {buildCloud(puffs, 1), buildCloud(puffs, 0)};
    }
    // This sequence spreads evenly however few of its points are taken.
    constexpr Vec2 kEvenStep{0.7548777F, 0.5698403F};
    for (int i = 0; i < kCloudCount; ++i) {
        // The jitter can push a place slightly outside 0..1, which does no harm because drawing
        // wraps it.
        const Vec2 place = glm::fract(kEvenStep * static_cast<float>(i)) + Vec2(random.insideUnitSphere()) * 0.03F;
        // Multiplying two draws favours small clouds: 0.5 * 0.8 gives 55 + 0.4 * 135 = 109.
        const float size = lerp(kSizes.x, kSizes.y, random.value() * random.range(0.4F, 1.2F));
        const Instance pose{{place.x * kFieldSize, random.value(), place.y * kFieldSize},
                            angleAxis(random.range(0.F, 360.F), kUp),
                            size * Vec3(1.15F, random.range(0.75F, 1.F), 1.15F)};
        clouds_.push_back({pose, i % countOf(shapes_)});
    }
}

void Clouds::draw(DrawList& list, float cover, Vec2 heights) const {
    const View& view = list.view();
    const QualityLevel& level = quality().settings();
    // The wind's y has to stay 0, because a stored y is a fraction between the heights and not
    // metres.
    const Vec3 drift = kWind * static_cast<float>(gameTime());
    // A cover of 0.6 at density 1 takes the first 126 clouds. More cover adds clouds without
    // moving the others. The density must not exceed 1, as first() needs a count within the list.
    const int count = static_cast<int>(kCloudCount * clamp01(cover) * level.density);
    for (auto [pose, shape] : std::span(clouds_).first(count)) {
        const Vec3 place = pose.position + drift;
        pose.position = {wrapAround(place.x, view.position.x), lerp(heights.x, heights.y, place.y),
                         wrapAround(place.z, view.position.z)};
        // A cloud dwindles at the edge of the field, and before it could blind a pilot who flies into it.
        const float distance = glm::distance(pose.position, view.position);
        // Judged by the full size, before the next line shrinks the cloud.
        const bool isFine = view.pixelsAt(pose.position, pose.scale.x) * level.detail > kFinePixels;
        // The second factor is full up to 6250 metres and falls to 0 at 7500, half the field, so a
        // cloud has no size when wrapping moves it to the other side.
        pose.scale *= smoothStep(distance / (pose.scale.x * 5)) * smoothStep((1 - 2 * distance / kFieldSize) * 6);
        list.addInstances(isFine ? shapes_[shape].near : shapes_[shape].far, {&pose, 1});
    }
}

}  // namespace engine
