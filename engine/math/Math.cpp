/*
 * Scalar, vector and rotation helpers that give a defined result where the plain formula would
 * divide by zero or lack a direction. Most of the vector and rotation code rests on `normalized`,
 * whose zero result stands for "no direction" and is tested for by its callers.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5F;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

template <class Vector>
Vector stepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::length(to - from);
    // The test for 0 matters when `maxStep` is negative, where the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // A direction along the x axis leaves nothing of `kRight` on the plane, so `kUp` takes its
    // place.
    const Vec3 across = projectOnPlane(kRight, direction);
    return normalized(glm::length(across) > kTinyLength ? across : projectOnPlane(kUp, direction));
}

/// Rounding can leave a level angle a hair below zero, which must not read as a full turn.
float eulerDegrees(double radians) {
    constexpr double kRoundingNoise = 1e-6;
    return std::abs(radians) < kRoundingNoise ? 0 : repeat(static_cast<float>(glm::degrees(radians)), kFullTurn);
}

}  // namespace

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

float repeat(float value, float length) {
    if (length <= 0) return 0;
    // `fmod` keeps the sign of `value`: -90 with a length of 360 stays -90 and is lifted to 270.
    const float rest = std::fmod(value, length);
    const float wrapped = rest < 0 ? rest + length : rest;
    // Adding `length` to a tiny negative rest can round to `length` itself, which lies outside the
    // range.
    return wrapped < length ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = repeat(to - from, kFullTurn);
    return turn > kHalfTurn ? turn - kFullTurn : turn;
}

float dampFactor(float rate, float seconds) {
    // The part of the gap that remains is an exponential, so two half steps multiply to the same
    // remainder as one whole step.
    return 1 - std::exp(-rate * seconds);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 clampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? normalized(vector) * maxLength : vector;
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float angleBetween(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // `atan2` stays precise near 0 and 180 degrees, where an arc cosine loses digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = angleBetween(from, to);
    // Parallel and opposite vectors have a zero cross product, so they get the positive angle.
    return glm::dot(glm::cross(from, to), axis) < 0 ? -angle : angle;
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    constexpr double kAlmostVertical = 0.9999999;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Forward has a y of -sin(x), so a positive x looks down. Rounding can carry it past 1, where
    // `asin` gives NaN.
    const double dip = std::clamp(-axes[2].y, -1.0, 1.0);
    const float x = eulerDegrees(std::asin(dip));
    // Pointing straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(dip) > kAlmostVertical) return {x, eulerDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Both arguments of each `atan2` carry the same factor cos(x), which is not negative and so
    // cancels out.
    return {x, eulerDegrees(std::atan2(axes[2].x, axes[2].z)), eulerDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = normalized(glm::cross(up, z));
    // `forward` runs along `up`, so the cross product names no side; some perpendicular still
    // gives a valid rotation.
    if (x == Vec3(0)) x = anyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float angleBetween(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation. Taking w without its sign keeps the
    // answer in 0..180.
    const Quat turn = glm::conjugate(from) * to;
    return 2 * glm::degrees(std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerp(Quat from, Quat to, float t) {
    // Of the two quaternions for the same rotation, the one on the near side of `from` gives the
    // shorter turn.
    const Quat nearest = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::lerp(from, nearest, clamp01(t)));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : engine::slerp(from, to, maxDegrees / angle);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    Vec3 axis = normalized(glm::cross(normalized(from), normalized(to)));
    // Opposite directions have no single axis between them, so one is picked.
    if (axis == Vec3(0)) axis = anyPerpendicular(from);
    return angleAxis(std::min(maxDegrees, angleBetween(from, to)), axis) * from;
}

}  // namespace engine
