#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/Ease.h"
#include "engine/reflect/Call.h"

namespace engine {

/// One property over time. It holds its first and last values beyond its keys.
struct AnimationTrack {
    /// In data: `[time, value]`.
    struct Key {
        float time = 0;
        AnimatedValue value;

        void read(const Node& node, const ReadContext& context);
    };

    /// The animating object itself when it is left out.
    Ref<SceneObject> target;
    Animated property = Animated::position;
    std::vector<Key> keys;
    /// From each key to the next.
    Ease ease = Ease::linear;
    /// Curves through the keys without a corner, as a flight path does.
    bool smooth = false;
    /// For a position: the object's own axis that is turned along the path. An aircraft's is [0, 0, -1].
    Vec3 nose{0};

    Vec4 valueAt(float time) const;
    void apply(SceneObject& owner, float time);

private:
    Vec4 slopeAt(int key) const;

    /// Set once the track has played.
    std::optional<AnimatedProperty> bound_;
};

struct AnimationEvent {
    float time = 0;
    SceneEvent<> calls;
};

/// Tracks and events on one clock.
struct AnimationClip {
    /// In seconds; up to the last key or event when it is left out.
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;

    virtual float duration() const;
    void check(SceneObject& owner) const;
};

}  // namespace engine
