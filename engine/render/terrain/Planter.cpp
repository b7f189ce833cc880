/*
 * Scatters scenery by trial and error: it picks a random point, tests the ground there, varies the
 * instance and checks that it fits. Solid scenery and objects then mark the lots under them as
 * taken. Those marks last from one plant() to the next, so kinds planted earlier take ground from
 * later ones. The generator is seeded from the terrain's seed and the number of the call, so the
 * same calls in the same order give the same scenery.
 */
#include "engine/render/terrain/Planter.h"

#include "engine/render/models/Model.h"
#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/Noise.h"
#include "engine/render/terrain/Scatter.h"

namespace engine {
namespace {

constexpr int kTriesEach = 24;
/// Lets a lone landmark find a rare spot, such as a shore.
constexpr int kExtraTries = 3000;
/// The side of the squares in which taken ground is counted.
constexpr float kLot = 12;
constexpr float kSmallestShare = 0.55F;

/// True when `test(point)` holds all over the box's plan, at points no more than `spacing` apart.
template <class Test>
bool holdsUnder(const Bounds& box, float spacing, Test test) {
    const Vec2 size{box.size().x, box.size().z};
    // A side of 30 with a spacing of 12 gets 3 steps of 10, so both ends are tested and no gap
    // exceeds the spacing.
    const Vec2 steps = glm::floor(size / spacing) + 1.F;
    for (Vec2 step; step.y <= steps.y; ++step.y) {
        for (step.x = 0; step.x <= steps.x; ++step.x) {
            if (!test(Vec2(box.min.x, box.min.z) + size * step / steps)) return false;
        }
    }
    return true;
}

std::pair<int, int> lotAt(Vec2 point) {
    // Rounding down keeps lots equally large on both sides of zero; a plain cast would merge -5
    // and 5 into lot 0.
    return {static_cast<int>(std::floor(point.x / kLot)), static_cast<int>(std::floor(point.y / kLot))};
}

bool isCrowded(Vec2 point, const std::vector<Instance>& others, float apart) {
    const auto isClose = [&](const Instance& other) {
        return glm::distance(point, {other.position.x, other.position.z}) < apart;
    };
    return apart > 0 && std::ranges::any_of(others, isClose);
}

Instance varied(const Scatter& scatter, Vec3 position, Random& random) {
    // Scenery on plots faces one of four ways, square to the grid.
    const float heading = scatter.plots > 0 ? 90.F * static_cast<float>(random.range(0, 4)) : random.range(0.F, 360.F);
    // Objects keep a scale of 1 here, though stretch still applies to their height.
    Vec3 scale(scatter.object ? 1 : random.range(scatter.scale.x, scatter.scale.y));
    scale.y *= random.range(scatter.stretch.x, scatter.stretch.y);
    position.y += random.range(scatter.lift.x, scatter.lift.y);
    const float shade = 1 - scatter.mottle * random.value();
    // Red loses up to half the mottle more than green and blue, so the tint varies as well as the
    // brightness.
    return {position, angleAxis(heading, kUp), scale,
            Color{shade * (1 - scatter.mottle * random.value() / 2), shade, shade}};
}

Bounds placed(const Bounds& box, const Instance& instance) {
    // Scales, turns and then moves the box. The result encloses the turned box, so it can be wider
    // than the model itself.
    const Bounds turned =
        Bounds{box.min * instance.scale, box.max * instance.scale}.transformed(glm::mat4_cast(instance.rotation));
    return {turned.min + instance.position, turned.max + instance.position};
}

}  // namespace

std::vector<Instance> Planter::plant(const Scatter& scatter) {
    Random random(static_cast<std::uint64_t>(seed_) << 16 | ++kinds_);
    const Bounds box = scatter.model->bounds();
    std::vector<Instance> instances;
    // A count of 100 allows 5400 tries. When they run out, fewer instances are returned.
    for (int tries = scatter.count * kTriesEach + kExtraTries; tries > 0 && countOf(instances) < scatter.count;
         --tries) {
        const Vec2 point = pickPoint(scatter, random);
        if (!suits(scatter, point) || isCrowded(point, instances, scatter.apart)) continue;
        Instance instance = varied(scatter, {point.x, std::max(grid_.heightAt(point), 0.F), point.y}, random);
        if (!fit(instance, box, scatter)) continue;
        // Has to follow fit(), so that rejected instances take no ground.
        if (scatter.isPhysical()) occupy(placed(box, instance));
        instances.push_back(instance);
    }
    return instances;
}

Vec2 Planter::pickPoint(const Scatter& scatter, Random& random) const {
    const float reach = scatter.radius.value_or(grid_.halfSize());
    Vec2 point = scatter.around + Vec2{random.range(-reach, reach), random.range(-reach, reach)};
    if (scatter.rows > 0) {
        float& across = point[random.range(0, 2)];
        // Snaps one axis, picked at random, and leaves the other free, which puts the point
        // somewhere along a grid line.
        across = std::round(across / scatter.rows) * scatter.rows;
    }
    // With plots of 50, (130, -60) becomes (150, -50). Snapping can carry a point out of the
    // radius or off the grid, so suits() tests both afterwards.
    return scatter.plots > 0 ? glm::round(point / scatter.plots) * scatter.plots : point;
}

bool Planter::suits(const Scatter& scatter, Vec2 point) const {
    // The grid would answer for points outside with its mirror image, so they are refused first.
    if (std::max(std::abs(point.x), std::abs(point.y)) >= grid_.halfSize()) return false;
    if (scatter.radius && glm::distance(point, scatter.around) > *scatter.radius) return false;
    // A cover of 0.4 keeps the places where the noise is at least 0.1.
    if (scatter.clumps > 0 && noiseAt(point / scatter.clumps, seed_) < 0.5F - scatter.cover) return false;
    const float height = grid_.heightAt(point);
    if (height < scatter.heights.x || height > scatter.heights.y) return false;
    // The y of a unit normal is the cosine of the slope, so gentler ground has the larger value.
    // The sea bed may be as steep as it likes.
    return height < 0 || grid_.normalAt(point).y >= std::cos(glm::radians(scatter.maxSlope));
}

bool Planter::fit(Instance& instance, const Bounds& box, const Scatter& scatter) const {
    const Bounds room = placed(box, instance);
    float top = room.max.y;
    const bool isFree = holdsUnder(room, grid_.cellSize(), [&](Vec2 point) {
        top = std::min(top, grid_.ceilingAt(point));
        return !occupied_.contains(lotAt(point));
    });
    // With its foot at 10, its top at 30 and the lowest ceiling at 24, the share is 0.7. Scenery
    // that is only drawn shrinks to that, while physical scenery is turned down. The scale changes
    // even on failure, so the caller must drop the instance.
    const float share = inverseLerp(instance.position.y, room.max.y, top);
    instance.scale *= share;
    return isFree && share >= (scatter.isPhysical() ? 1 : kSmallestShare);
}

void Planter::occupy(const Bounds& box) {
    // Steps no longer than a lot cannot skip one. The test returns true so that the walk covers
    // the whole box.
    holdsUnder(box, kLot, [&](Vec2 point) {
        occupied_.insert(lotAt(point));
        return true;
    });
}

}  // namespace engine
