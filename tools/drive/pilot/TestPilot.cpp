#include "tools/drive/pilot/TestPilot.h"

#include "core/race/VehiclesRef.h"
#include "engine/physics/RigidBody.h"
#include "tools/drive/Gestures.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace drive {
namespace {

using QX::Generics::VehiclesRef;
using QX::VYR::AirplaneController;

constexpr float kFullStickDegrees = 12;
/// How far the nose is held past the aim, as a part of the angle by which the flight misses it.
constexpr float kSlideAllowance = 0.6F;

float climbOf(Vec3 direction) {
    return 90 - angleBetween(direction, kUp);
}

/// The degrees to the right and upwards from one direction to another.
Vec2 turnBetween(Vec3 from, Vec3 to) {
    return {signedAngle(projectOnPlane(from, kUp), projectOnPlane(to, kUp), kUp), climbOf(to) - climbOf(from)};
}

Ref<AirplaneController> playerOne() {
    if (!VehiclesRef::instance || VehiclesRef::instance->listVehicles.empty()) return nullptr;
    const auto vehicle = VehiclesRef::instance->listVehicles.front();
    return vehicle ? vehicle->object().get<AirplaneController>() : nullptr;
}

void workControls(Hands& hands, Objectives& objectives) {
    const Ref<AirplaneController> aircraft = playerOne();
    if (!aircraft || !aircraft->isLive()) return hands.letGo();
    const std::optional<Vec3> aim = objectives.aim(*aircraft);
    hands.steer(aim ? stickTowards(*aircraft, *aim) : Vec2{});
    objectives.operate(hands, *aircraft);
}

}  // namespace

Vec2 stickTowards(const AirplaneController& aircraft, Vec3 aim) {
    const Vec3 wanted = aim - aircraft.object().position();
    const Vec2 nose = turnBetween(aircraft.heading(), wanted);
    const bool isMoving = glm::length(aircraft.rb->velocity) > AirplaneController::kIdleSpeed;
    const Vec2 flight = isMoving ? turnBetween(aircraft.rb->velocity, wanted) : nose;
    return glm::clamp((nose + flight * kSlideAllowance) / kFullStickDegrees, -1.F, 1.F);
}

bool flyObjectives(Driver& driver, Objectives& objectives, InputDevice device, float seconds) {
    if (device == InputDevice::Gamepad) connectPad(driver, 1);
    Hands hands(device);
    const auto isDone = [&] {
        if (objectives.isOver()) return true;
        workControls(hands, objectives);
        return false;
    };
    const bool ended = driver.runUntil(isDone, seconds);
    hands.letGo();
    driver.run(kShortPress);
    return ended;
}

}  // namespace drive
