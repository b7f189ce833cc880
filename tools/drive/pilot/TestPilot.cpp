/*
 * Flies each player's aircraft towards the points that an `Objectives` names, by turning the
 * angles between flight and aim into stick input. The work is done inside the condition handed to
 * `runUntil`: asking whether the flight is over also steers every player. Controls stay held from
 * one call to the next, so each way out of the flight has to release them.
 */
#include "tools/drive/pilot/TestPilot.h"

#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "engine/physics/RigidBody.h"
#include "tools/drive/Gestures.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace drive {
namespace {

using QX::Generics::ofRacer;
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

void workControls(Hands& hands, Ref<AirplaneController> aircraft, Objectives& objectives) {
    // Without a live aircraft flown by a human, everything is released, or a key held before a
    // wreck would stay down. The objectives are not asked at all then.
    if (!aircraft || !aircraft->isLive() || !aircraft->isHuman() || aircraft->isComputerFlown()) return hands.letGo();
    const std::optional<Vec3> aim = objectives.aim(*aircraft);
    hands.steer(aim ? stickTowards(*aircraft, *aim) : Vec2{});
    objectives.operate(hands, *aircraft);
}

}  // namespace

Vec2 stickTowards(const AirplaneController& aircraft, Vec3 aim) {
    const Vec3 wanted = aim - aircraft.object().position();
    const Vec2 nose = turnBetween(aircraft.heading(), wanted);
    const bool isMoving = glm::length(aircraft.rb->velocity) > AirplaneController::kIdleSpeed;
    // At or below idle speed the velocity gives no dependable direction, and none at all at zero,
    // so the nose angle serves for both terms.
    const Vec2 flight = isMoving ? turnBetween(aircraft.rb->velocity, wanted) : nose;
    // With nose and flight both 5 degrees left of the aim, the stick goes to (5 + 3) / 12, about
    // 0.67. From 7.5 degrees on, it is at the stop.
    return glm::clamp((nose + flight * kSlideAllowance) / kFullStickDegrees, -1.F, 1.F);
}

bool flyObjectives(Driver& driver, Objectives& objectives, InputDevice device, float seconds) {
    std::vector<Hands> players{{0, device}};
    if (QX::Generics::menuSelection().isSplitScreen()) players.emplace_back(1, device);
    const auto isDone = [&] {
        if (objectives.isOver()) return true;
        for (int i = 0; i < countOf(players); ++i) workControls(players[i], ofRacer<AirplaneController>(i), objectives);
        return false;
    };
    const bool ended = driver.runUntil(isDone, seconds);
    for (Hands& hands : players) hands.letGo();
    // `letGo` posts events but runs no frame, so some frames must pass before the game has seen
    // the release.
    driver.run(kShortPress);
    return ended;
}

}  // namespace drive
