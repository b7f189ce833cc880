#include "race/path/CheckpointLoop.h"

#include "engine/math/Spline.h"

namespace QX::Generics {

namespace {

constexpr float kDirectionSpan = 0.1F;
/// Metres by which a sample must be known to lie further than the nearest so far to be passed over: far more than
/// the rounding of a point on a track some kilometres across.
constexpr float kSkipMargin = 0.5F;

/// One sample after another, each measured from the last one that was worked out.
class SampleScan {
public:
    explicit SampleScan(float stepReach) : stepReach_(stepReach) {}

    /// Whether the sample is surely further than `nearestGap`, going by the last one worked out.
    bool isSurelyFurther(float sample, float nearestGap) const {
        return hasLast_ && lastGap_ - stepReach_ * (sample - last_) > nearestGap + kSkipMargin;
    }
    void workedOut(float sample, float gap) {
        hasLast_ = true;
        last_ = sample;
        lastGap_ = gap;
    }

private:
    float stepReach_;
    bool hasLast_ = false;
    float last_ = 0;
    float lastGap_ = 0;
};

}  // namespace

REGISTER(CheckpointLoop) {
    FIELDS(checkpoints);
    METHODS(CreateLists);
}

bool CheckpointLoop::CheckpointAvailable() const {
    return !contains(checkpoints, Ref<SceneObject>());
}

void CheckpointLoop::CreateLists() {
    checkpointsPosition.clear();
    checkpointsDistanceFromPathStart.clear();
    const int count = countOf(checkpoints);
    float distance = 0;
    for (int i = 0; count > 0 && i <= count; ++i) {
        const Ref<SceneObject> here = checkpoints[i % count];
        const Ref<SceneObject> next = checkpoints[(i + 1) % count];
        if (!here || !next) continue;
        checkpointsPosition.push_back(here->position());
        checkpointsDistanceFromPathStart.push_back(distance);
        distance += glm::distance(here->position(), next->position());
    }
    pathLength = checkpointsPosition.empty() ? 0 : checkpointsDistanceFromPathStart.back();
    steepness = measureSteepness();
}

Vec3 CheckpointLoop::PositionOnPath(float dist, int _checkpoint) const {
    const std::vector<float>& marks = checkpointsDistanceFromPathStart;
    const int count = countOf(marks) - 1;
    if (count < 1) return {};

    const int reached = static_cast<int>(std::lower_bound(marks.begin(), marks.end(), dist) - marks.begin());
    const int to = std::clamp(reached + _checkpoint, 1, count);
    const Vec3* points = checkpointsPosition.data();
    return catmullRom(points[to > 1 ? to - 2 : count - 1], points[to - 1], points[to], points[to < count ? to + 1 : 1],
                      inverseLerp(marks[to - 1], marks[to], dist));
}

Vec3 CheckpointLoop::TargetPositionOnPath(float dist) const {
    return PositionOnPath(std::clamp(dist, 0.F, pathLength));
}

Vec3 CheckpointLoop::TargetRotationOnPath(float dist, bool invertY) const {
    const Vec3 step = TargetPositionOnPath(dist + kDirectionSpan) - TargetPositionOnPath(dist);
    return normalized(invertY ? -step : step);
}

float CheckpointLoop::DistanceFromCheckpointToStart(int checkpointID) const {
    return hasIndex(checkpointsDistanceFromPathStart, checkpointID) ? checkpointsDistanceFromPathStart[checkpointID]
                                                                    : pathLength;
}

Vec3 CheckpointLoop::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float scaledDistP1P2) {
    return catmullRom(p0, p1, p2, p3, scaledDistP1P2);
}

Vec3 CheckpointLoop::directionAt(float dist) const {
    return normalized(pointAt(dist + kDirectionSpan) - pointAt(dist));
}

float CheckpointLoop::distanceOf(float place) const {
    place = repeat(place, static_cast<float>(checkpoints.size()));
    const int passed = static_cast<int>(place);
    return lerp(DistanceFromCheckpointToStart(passed), DistanceFromCheckpointToStart(passed + 1),
                place - static_cast<float>(passed));
}

std::vector<float> CheckpointLoop::evenDistances(float spacing, float clearEnds) const {
    const float from = startDistance() + clearEnds;
    const float to = endDistance() - clearEnds;
    const float gaps = std::max(std::round((to - from) / spacing), 1.F);
    std::vector<float> distances;
    for (float gap = 0; gap <= gaps; ++gap) distances.push_back(lerp(from, to, gap / gaps));
    return distances;
}

float CheckpointLoop::nearestSample(Vec3 position, float from, float span, float samples, float reach) const {
    if (samples <= 0) return 0;
    const auto distanceAt = [&](float sample) { return repeat(from + sample / samples * span, pathLength); };
    const auto squaredGapAt = [&](float sample) {
        const Vec3 gap = PositionOnPath(distanceAt(sample)) - position;
        return glm::dot(gap, gap);
    };
    // The middle sample, usually the nearest, is worked out first, so that the scan can pass over most of the others:
    // a point moves at most `steepness` metres for a metre of distance, and so can be no nearer than the last point
    // worked out, less that much for each metre between them.
    const float middle = std::min(std::floor(samples / 2), std::ceil(samples) - 1);
    const float middleSquared = squaredGapAt(middle);
    float nearest = middle;
    float nearestSquared = middleSquared;
    SampleScan scan(steepness * span / samples);
    for (float sample = 0; sample < samples; ++sample) {
        const bool isMiddle = sample == middle;
        if (!isMiddle && scan.isSurelyFurther(sample, std::sqrt(nearestSquared))) continue;
        const float squared = isMiddle ? middleSquared : squaredGapAt(sample);
        scan.workedOut(sample, std::sqrt(squared));
        // Among equal gaps the first sample wins, as it would in a scan of every sample.
        if (squared < nearestSquared || (squared == nearestSquared && sample < nearest)) {
            nearestSquared = squared;
            nearest = sample;
        }
    }
    return nearestSquared < reach * reach ? distanceAt(nearest) : 0;
}

float CheckpointLoop::measureSteepness() const {
    const std::vector<float>& marks = checkpointsDistanceFromPathStart;
    const int count = countOf(marks) - 1;
    const Vec3* points = checkpointsPosition.data();
    float steepest = 0;
    for (int to = 1; to <= count; ++to) {
        const float length = marks[to] - marks[to - 1];
        if (length <= 0) continue;
        // The points of `PositionOnPath`. The curve's speed never exceeds three times the longest leg between its
        // Bezier handles.
        const Vec3 p0 = points[to > 1 ? to - 2 : count - 1];
        const Vec3 p3 = points[to < count ? to + 1 : 1];
        const Vec3 start = points[to - 1];
        const Vec3 end = points[to];
        const Vec3 leaving = start + (end - p0) / 6.F;
        const Vec3 arriving = end - (p3 - start) / 6.F;
        const float longest =
            std::max({glm::distance(start, leaving), glm::distance(leaving, arriving), glm::distance(arriving, end)});
        steepest = std::max(steepest, 3 * longest / length);
    }
    return steepest;
}

Checkpoints spliced(Checkpoints loop, int start, int end, const Checkpoints& section) {
    const auto gap = loop.erase(loop.begin() + start + 1, end > start ? loop.begin() + end : loop.end());
    loop.insert(gap, section.begin(), section.end());
    return loop;
}

}  // namespace QX::Generics
