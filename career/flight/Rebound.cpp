#include "career/flight/Rebound.h"

#include "career/mission/GameplayHandler.h"
#include "core/idioms/Replay.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/aircraft/AirplaneController.h"

using QX::VYR::AirplaneController;

REGISTER(Rebound) {
    FIELDS(struck, effect);
}

namespace {

/// The sine of the steepest descent that a runway takes as a landing.
constexpr float kSteepestLanding = 0.55F;
/// How far the new heading leans away from the surface, for each unit along it.
constexpr float kLean = 0.6F;
/// The sine of the steepest climb or dive that a knock leaves the aircraft in.
constexpr float kSteepestRebound = 0.7F;
constexpr float kClearance = 1;

Vec3 reboundDirection(Vec3 heading, Vec3 normal) {
    Vec3 direction = normalized(projectOnPlane(heading, normal) + normal * kLean);
    direction.y = std::clamp(direction.y, -kSteepestRebound, kSteepestRebound);
    // Straight down onto level ground, only the old heading tells which way to go on.
    const Vec3 level = normalized(projectOnPlane(direction + heading * 0.01F, kUp));
    return level * std::sqrt(1 - direction.y * direction.y) + kUp * direction.y;
}

}  // namespace

void Rebound::onEnable() {
    // The end of a pause would play it again.
    show(effect, false);
}

void Rebound::onCollisionEnter(const Collision& collision) {
    const Ref<GameplayHandler> mission = GameplayHandler::Instance;
    if (!mission || mission->GameCompleted || collision.other.hasTag("Water")) return;
    AirplaneController& aircraft = *object().get<AirplaneController>();
    const Vec3 heading = aircraft.heading();
    if (collision.other.hasTag("Runway") && heading.y > -kSteepestLanding) {
        if (heading.y < 0) aircraft.pointNose(projectOnPlane(heading, kUp));
    } else if (aircraft.isUnderPower()) {
        bounce(aircraft, collision.normal);
    }
}

void Rebound::onCollisionStay(const Collision& collision) {
    onCollisionEnter(collision);
}

void Rebound::bounce(AirplaneController& aircraft, Vec3 normal) {
    const Vec3 direction = reboundDirection(aircraft.heading(), normal);
    aircraft.pointNose(direction);
    aircraft.rb->velocity = direction * aircraft.speed;
    object().setPosition(object().position() + normal * kClearance);
    replay(effect);
    struck.raise();
}
