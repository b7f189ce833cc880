/*
 * Moves the object along legs, each held as its two ends, a start time and a length. A physics
 * step works out the position afresh from the elapsed time instead of adding to the last one. On
 * arrival a delayed turn is queued, which begins a new leg with the ends swapped.
 */
#include "career/props/MovingPlatform.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

REGISTER(MovingPlatform) {
    FIELDS(speed, startPoint, endPoint, changeDirectionDelay);
}

namespace {

constexpr float kArrivalDistance = 0.01F;
constexpr std::string_view kRiderTag = "Player";

}  // namespace

void MovingPlatform::checkData() const {
    if (!startPoint || !endPoint) throw DataError("a MovingPlatform needs its two points");
}

void MovingPlatform::depart(Ref<SceneObject> from, Ref<SceneObject> to) {
    departTarget = from;
    destinationTarget = to;
    startTime = gameTime();
    journeyLength = glm::distance(from->position(), to->position());
    isWaiting = false;
}

void MovingPlatform::onPhysicsStep() {
    if (isWaiting) return;
    if (glm::distance(object().position(), destinationTarget->position()) <= kArrivalDistance) {
        // Set before the turn is queued, so later steps return early and do not queue a second
        // one.
        isWaiting = true;
        return callAfter(changeDirectionDelay, [this] { turnBack(); });
    }
    // At speed 2 on a journey of 10, three seconds cover 6, which gives a part of 0.6.
    const float covered = static_cast<float>(gameTime() - startTime) * speed;
    const float part = inverseLerp(0, journeyLength, covered);
    object().setPosition(lerp(departTarget->position(), destinationTarget->position(), part));
}

void MovingPlatform::turnBack() {
    // Both refs are passed by value, so depart can overwrite the two fields without losing an end.
    depart(destinationTarget, departTarget);
    if (const Ref<AudioSource> audioSource = object().get<AudioSource>()) audioSource->play();
}

void MovingPlatform::onTriggerEnter(Collider& other) {
    if (other.object().tag == kRiderTag) other.object().setParent(object());
}

void MovingPlatform::onTriggerExit(Collider& other) {
    if (other.object().tag == kRiderTag) other.object().setParent(nullptr);
}
