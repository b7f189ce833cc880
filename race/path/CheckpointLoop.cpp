#include "race/path/CheckpointLoop.h"

#include "engine/math/Spline.h"

namespace QX::Generics {

namespace {
constexpr float kDirectionSpan = 0.1F;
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

Checkpoints spliced(Checkpoints loop, int start, int end, const Checkpoints& section) {
    const auto gap = loop.erase(loop.begin() + start + 1, end > start ? loop.begin() + end : loop.end());
    loop.insert(gap, section.begin(), section.end());
    return loop;
}

}  // namespace QX::Generics
