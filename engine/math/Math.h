#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. Interpolation factors are clamped to 0..1.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979F;

inline float clamp01(float value) {
    return std::clamp(value, 0.F, 1.F);
}

inline float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}

inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between the two, 0..1; 0 when they are equal.
float inverseLerp(float from, float to, float value);
float smoothStep(float t);
/// `value` brought into [0, length).
float repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);
/// The interpolation factor that closes a gap at `rate` per second, the same at any frame rate.
float dampFactor(float rate, float seconds);

/// Lands exactly on `to`, so the result may be compared with it.
float moveTowards(float from, float to, float maxStep);
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// Of length 1, or zero when `vector` is too short to have a direction.
Vec3 normalized(Vec3 vector);
Vec3 clampLength(Vec3 vector, float maxLength);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// 0..180; 0 when either has no direction.
float angleBetween(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise seen from the tip of `axis`: forward to right about up is +90.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Applies z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`; the identity when that is zero.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
float angleBetween(Quat from, Quat to);
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// Turns a direction and keeps its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees);

}  // namespace engine
