/*
 * Reduces a source to a gain and a pan. The gain multiplies the clamped volume, the mixer's gain
 * for the group, the listener volume and a distance falloff; the pan is the sideways part of the
 * direction from the nearest listener, in that listener's axes. spatialBlend fades both between
 * flat and fully positioned.
 */
#include "engine/audio/output/Audibility.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

Vec3 seenFrom(const SceneObject& ears, Vec3 position) {
    return ears.directionToLocal(position - ears.position());
}

/// Where `position` is in the axes of the listener nearest to it. The main camera stands in when there is none.
Vec3 fromNearestListener(Vec3 position) {
    std::optional<Vec3> nearest;
    for (const AudioListener* listener : LiveList<AudioListener>::all()) {
        const Vec3 offset = seenFrom(listener->object(), position);
        if (!nearest || glm::length(offset) < glm::length(*nearest)) nearest = offset;
    }
    if (nearest) return *nearest;
    const Ref<Camera> camera = Camera::main();
    return camera ? seenFrom(camera->object(), position) : Vec3(0);
}

float falloff(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    // The second factor pulls the inverse curve down to 0 at maxDistance: with distances 1 and 11,
    // a source 6 away gets 1/6 * 0.5, about 0.083.
    return source.minDistance / distance * (1 - inverseLerp(source.minDistance, source.maxDistance, distance));
}

}  // namespace

Audibility Audibility::of(const AudioSource& source) {
    const float gain = clamp01(source.volume) * mixer().gain(source.group.index) * AudioListener::volume();
    if (source.spatialBlend <= 0) return {gain, 0};
    const Vec3 offset = fromNearestListener(source.object().position());
    const float blend = clamp01(source.spatialBlend);
    return {gain * lerp(1.F, falloff(source, glm::length(offset)), blend), normalized(offset).x * blend};
}

}  // namespace engine
