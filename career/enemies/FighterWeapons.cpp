/*
 * Stays enabled only for a fighter in a mission, where it connects the launcher and hull to the
 * rest of the game. A shot at the last enemy comes back as an event that freezes the aircraft
 * while the camera rides with the missile. A miss, a missile that is gone or the end of the
 * mission releases it again. Launcher and hull work only while the mission runs and no missile is
 * being watched.
 */
#include "career/enemies/FighterWeapons.h"

#include "career/cameras/BulletCameraHandler.h"
#include "career/enemies/EnemyMissionHandler.h"
#include "career/flight/AirplaneCollisionHandler.h"
#include "career/mission/CareerNumbers.h"
#include "career/mission/GameplayHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "kits/weapons/Damageable.h"
#include "kits/weapons/MissileLauncher.h"
#include "vehicles/aircraft/AirplaneController.h"

using QX::VYR::AirplaneController;

REGISTER(FighterWeapons) {
    FIELDS(launcher, hull, struck);
}

namespace {

/// The slope at which the aircraft pulls out of its attack.
constexpr float kPullOut = 0.35F;

}  // namespace

void FighterWeapons::onFirstRun() {
    if (GameplayHandler::Instance && playerPrefs().CurrentVehicleType == PlaneType::kFighter) return arm();
    setEnabled(false);
}

void FighterWeapons::arm() {
    instance = this;
    launcher->fired.subscribe(*GameplayHandler::Instance, &GameplayHandler::FireButtonPressed);
    // Every targeted shot is passed on, and `ShootLastEnemy` ignores those made before the last
    // enemy is marked.
    launcher->firedAtTarget.subscribe(*this, &EnemyMissionHandler::ShootLastEnemy);
    launcher->missileHit.subscribe(*this, [this](Ref<SceneObject> missile) {
        // Other missiles may still be in the air, and only the watched one may move the camera.
        if (isWatching(missile)) BulletCameraHandler::Instance->standBack();
    });
    launcher->missileMissed.subscribe(*this, [this](Ref<SceneObject> missile) {
        if (isWatching(missile)) stopWatching();
    });
    EnemyMissionHandler::lastEnemy().subscribe(*this, &FighterWeapons::watchMissile);
    hull->damaged.subscribe(*this, &FighterWeapons::takeHit);
}

void FighterWeapons::onUpdate() {
    const bool isOver = GameplayHandler::Instance->isOver();
    const Ref<SceneObject> missile = BulletCameraHandler::target;
    // This catches a missile that vanishes without a miss being reported, which would otherwise
    // leave the aircraft frozen.
    if (isWatching_ && (isOver || !missile || !missile->isActive())) stopWatching();
    launcher->setEnabled(!isOver && !isWatching_);
    hull->setEnabled(launcher->isEnabled());
    if (input().axis("MissionFire") > 0) launcher->fire();
}

bool FighterWeapons::isWatching(Ref<SceneObject> missile) const {
    return isWatching_ && missile == BulletCameraHandler::target;
}

// The pilot cannot see where the aircraft is going, so it waits behind the camera, out of harm's way.
void FighterWeapons::watchMissile() {
    RigidBody& body = *object().get<RigidBody>();
    isWatching_ = body.isKinematic = true;
    // Kept so that `stopWatching` can give back the speed and the compass direction.
    heldVelocity_ = body.velocity;
}

void FighterWeapons::stopWatching() {
    isWatching_ = false;
    AirplaneController& aircraft = *object().get<AirplaneController>();
    // The old direction is flattened and given a climb of about 19 degrees, so an attack dive held
    // at 200 resumes at 200, going up.
    const Vec3 way = normalized(normalized(projectOnPlane(heldVelocity_, kUp)) + kUp * kPullOut);
    aircraft.rb->isKinematic = false;
    aircraft.rb->velocity = way * glm::length(heldVelocity_);
    aircraft.pointNose(way);
    // Once the mission is over, the picture stays with the missile.
    if (!GameplayHandler::Instance->isOver()) BulletCameraHandler::Instance->MissileMissed();
}

void FighterWeapons::takeHit() {
    if (!object().get<AirplaneCollisionHandler>()->IsShieldActive) struck.raise();
}
