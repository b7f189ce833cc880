#pragma once

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/base/Ref.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

// Tweens step after each frame's routines. One goes on while its owner is inactive, and dies with it.
namespace kits {
using namespace engine;

struct TweenOptions {
    Ease ease = Ease::linear;
    float delay = 0;
    /// Runs on while the time scale is 0.
    bool realTime = false;
    /// Not called for a tween that is stopped or replaced.
    std::function<void()> onComplete;
};

/// Calls `step` every frame with the eased progress, which ends at exactly 1.
void tween(const Tracked& owner, float seconds, std::function<void(float)> step, TweenOptions options = {});

/// Moves `value`, which lives as long as `owner`, from where it is to `to`. It replaces a running tween of the same
/// value, unless that is bound for the same end in the same time: so a fade asked for every frame still arrives.
void tweenValue(const Tracked& owner, float& value, float to, float seconds, TweenOptions options = {});
/// The same for a source's volume and an image's fill amount. Nothing happens for an empty reference.
void tweenVolume(Ref<AudioSource> source, float to, float seconds, TweenOptions options = {});
void tweenFill(Ref<Image> image, float to, float seconds, TweenOptions options = {});

/// Stops the tween animations too.
void stopAllTweens();

}  // namespace kits
