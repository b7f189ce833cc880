#include "career/flight/Rebound.h"

#include "career/mission/GameplayHandler.h"
#include "core/idioms/Replay.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Ground.h"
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
constexpr float kStandingHeight = 2;
constexpr float kHalfSpan = 7;

Vec3 reboundDirection(Vec3 heading, Vec3 normal) {
    Vec3 direction = normalized(projectOnPlane(heading, normal) + normal * kLean);
    direction.y = std::clamp(direction.y, -kSteepestRebound, kSteepestRebound);
    // Straight down onto level ground, only the old heading tells which way to go on.
    const Vec3 level = normalized(projectOnPlane(direction + heading * 0.01F, kUp));
    return level * std::sqrt(1 - direction.y * direction.y) + kUp * direction.y;
}

}  // namespace

void Rebound::onCreate() {
    VehicleComponent::onCreate();
    aircraft_ = object().get<AirplaneController>();
}

void Rebound::onEnable() {
    // The end of a pause would play it again.
    show(effect, false);
}

void Rebound::onPhysicsStep() {
    if (!GameplayHandler::Instance) return;
    const Vec3 position = object().position();
    const float room = position.y - groundHeightAt(position.x, position.z) - kStandingHeight;
    if (room >= kHalfSpan) return;
    const float mostBank = glm::degrees(std::asin(clamp01(room / kHalfSpan)));
    SceneObject& model = *aircraft_->Grp_MoveWithWings;
    model.setLocalRotation(rotateTowards(Quat(), model.localRotation(), mostBank));
}

void Rebound::onCollisionEnter(const Collision& collision) {
    const Ref<GameplayHandler> mission = GameplayHandler::Instance;
    if (!mission || mission->isOver() || collision.other.hasTag("Water")) return;
    const Vec3 heading = aircraft_->heading();
    if (collision.other.hasTag("Runway") && heading.y > -kSteepestLanding) {
        if (heading.y < 0) aircraft_->pointNose(projectOnPlane(heading, kUp));
    } else if (aircraft_->isUnderPower()) {
        bounce(collision.normal);
    }
}

void Rebound::onCollisionStay(const Collision& collision) {
    onCollisionEnter(collision);
}

void Rebound::bounce(Vec3 normal) {
    const Vec3 direction = reboundDirection(aircraft_->heading(), normal);
    aircraft_->pointNose(direction);
    aircraft_->rb->velocity = direction * aircraft_->speed;
    object().setPosition(object().position() + normal * kClearance);
    replay(effect);
    struck.raise();
}
