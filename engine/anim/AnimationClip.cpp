/*
 * Evaluates keyframed tracks, writes the results to object properties and works out how long a
 * clip lasts. A track finds the two keys around a time, eases between them and, when smooth, bends
 * the line with slopes taken from the neighbouring keys. Evaluation and `duration` index the keys
 * without testing for an empty list, so a clip must pass `check` before it plays.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/base/Lists.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER(AnimationTrack) {
    FIELDS(target, property, keys, ease, smooth, nose);
}
REGISTER(AnimationEvent) {
    FIELDS(time, calls);
}
REGISTER(AnimationClip) {
    FIELDS(length, loop, tracks, events);
}

namespace {

/// How far either side of a moment the direction of travel is measured, in seconds.
constexpr float kHeadingSpan = 0.05F;

}  // namespace

void AnimationTrack::Key::read(const Node& node, const ReadContext& context) {
    if (node.list().size() != 2) node.fail("a key is [time, value]");
    time = node.list()[0].decimal();
    value.read(node.list()[1], context);
}

Vec4 AnimationTrack::slopeAt(int key) const {
    // At the first and last key the missing neighbour is replaced by the key itself, which makes
    // the slope one-sided.
    const Key& before = keys[std::max(key - 1, 0)];
    const Key& after = keys[std::min(key + 1, countOf(keys) - 1)];
    return (after.value.numbers - before.value.numbers) / (after.time - before.time);
}

Vec4 AnimationTrack::valueAt(float time) const {
    // The first key later than `time`. With keys at 0, 1 and 2, time 1 gives 2, so a moment
    // exactly on a key begins the next stretch.
    const auto next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0 || next == countOf(keys)) return (next == 0 ? keys.front() : keys.back()).value.numbers;

    const Key& from = keys[next - 1];
    const Vec4 change = keys[next].value.numbers - from.value.numbers;
    const float span = keys[next].time - from.time;
    const float t = eased(ease, (time - from.time) / span);
    const Vec4 straight = from.value.numbers + change * t;
    if (!smooth) return straight;
    // The added term is 0 at both ends, so the keys are still met exactly. With linear ease, the
    // curve's slope there equals `slopeAt`, which both neighbouring stretches share.
    return straight +
           t * (1 - t) * ((slopeAt(next - 1) * span - change) * (1 - t) - (slopeAt(next) * span - change) * t);
}

void AnimationTrack::apply(SceneObject& owner, float time) {
    // Bound once, so a later change of `target` or `owner` does not redirect the property.
    if (!bound_) bound_.emplace(target ? *target : owner, property);
    if (!*bound_) return;
    bound_->set(valueAt(time));
    if (nose == Vec3(0)) return;
    // Values hold beyond the keys, so at either end this still measures the part of the span
    // inside the path.
    const Vec3 heading = normalized(valueAt(time + kHeadingSpan) - valueAt(time - kHeadingSpan));
    if (heading == Vec3(0)) return;
    (target ? *target : owner).setLocalRotation(lookRotation(heading) * glm::conjugate(lookRotation(nose)));
}

float AnimationClip::duration() const {
    if (length > 0) return length;
    float end = events.empty() ? 0 : events.back().time;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.keys.back().time);
    return end;
}

void AnimationClip::check(SceneObject& owner) const {
    for (const AnimationTrack& track : tracks) {
        const auto& keys = track.keys;
        if (keys.empty()) throw DataError("a track has no keys");
        // Equal times are refused too: 0, 1, 1 fails. Evaluation divides by the time between keys.
        if (std::ranges::adjacent_find(keys, std::greater_equal(), &AnimationTrack::Key::time) != keys.end()) {
            throw DataError("a track's keys are not in order of time");
        }
        AnimatedProperty::check(track.target ? *track.target : owner, track.property);
    }
    if (!std::ranges::is_sorted(events, {}, &AnimationEvent::time)) throw DataError("events are not in order of time");
    // The player subtracts the duration until the rest fits, which would never end with 0.
    if (loop && duration() <= 0) throw DataError("a clip that loops needs a length");
}

}  // namespace engine
