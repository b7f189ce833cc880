/*
 * Places objects, rows of markers or a drawn line along a path, once, as each component is
 * created. Each takes its own path or falls back to the main track, and reads positions by
 * distance in metres, so places given in checkpoints are converted first.
 */
#include "race/course/OnPath.h"

#include "engine/render/effects/LineRenderer.h"
#include "race/path/PathRef.h"

namespace QX::Generics {

namespace {

constexpr float kLineStep = 40;

const CheckpointLoop& orMainPath(Ref<CheckpointLoop> path) {
    return path ? *path : *PathRef::instance->Track;
}

Quat facingAt(const CheckpointLoop& loop, float distance, bool level) {
    const Vec3 direction = loop.directionAt(distance);
    // Dropping the vertical part of the direction keeps the heading but removes the pitch.
    return lookRotation(level ? projectOnPlane(direction, kUp) : direction);
}

}  // namespace

REGISTER(OnPath) {
    FIELDS(path, at, ahead, offset, level);
}

REGISTER(PathMarkers) {
    FIELDS(path, marker, spacing, clearEnds, stretch, level);
}

REGISTER(PathLine) {
    FIELDS(path, flat);
}

void OnPath::onCreate() {
    const CheckpointLoop& loop = orMainPath(path);
    const float distance = loop.distanceOf(at) + ahead;
    const Quat facing = facingAt(loop, distance, level);
    // The offset is turned by the facing, so on a level object its height is measured straight up
    // even where the path climbs.
    object().setPose(loop.pointAt(distance) + facing * offset, facing);
}

void PathMarkers::checkData() const {
    if (spacing <= 0) throw DataError("the spacing of markers must be above 0");
}

void PathMarkers::onCreate() {
    const CheckpointLoop& loop = orMainPath(path);
    for (const float distance : loop.evenDistances(spacing, clearEnds)) {
        // Filters positions already spread over the whole path, so a stretch does not shift them:
        // with markers at 200, 400 and 600, a stretch from 300 to 500 keeps just the one at 400.
        if (stretch && (distance < loop.distanceOf(stretch->x) || distance > loop.distanceOf(stretch->y))) continue;
        instantiate(marker, {object(), loop.pointAt(distance), facingAt(loop, distance, level)});
    }
}

void PathLine::onCreate() {
    const CheckpointLoop& loop = orMainPath(path);
    LineRenderer& line = *object().get<LineRenderer>();
    // The points are world positions, so the object's own pose must not be applied to them again.
    line.worldSpace = true;
    for (const float distance : loop.evenDistances(kLineStep)) {
        Vec3& point = line.points.emplace_back(loop.pointAt(distance));
        if (flat) point.y = object().position().y;
    }
}

}  // namespace QX::Generics
