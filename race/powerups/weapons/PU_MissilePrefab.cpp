/*
 * Flies one missile from its launcher to its explosion. Init supplies the target, the launcher and
 * the reference heading, and until then neither the update nor the physics step moves it. The
 * physics step moves and turns the missile, while the frame update raises its speeds, looks for
 * impacts and decides on the release. An impact, too wide a turn or the end of its life sets
 * b_ImpactWithOtherObject; live() then shows the explosion and destroys the object.
 */
#include "race/powerups/weapons/PU_MissilePrefab.h"

#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr float kSlideSpeed = 10;
constexpr float kSlideLength = 1.9F;
constexpr float kFastestTurn = 300;  // degrees a second
}  // namespace

REGISTER(PU_MissilePrefab) {
    FIELDS(lifeTime, explosionDuration, Grp_Missile, Grp_Particle, objExplosion, startSpeed, maxSpeedTarget,
           speedToReachMaxSpeed, rotSpeed, speedToReachMaxRotSpeed, maxAngle, aClipMissileHit, aVolumeMissileHit,
           impactPosList, listLayersUsedBylayerMask);
    METHODS(DestroyMissile);
}

REGISTER(MissileHitCollider) {
    FIELDS(vehicleDamage);
}

bool PU_MissilePrefab::Init(Ref<SceneObject> target, PowerUpsSystem& launcher, int lifeCost) {
    victim_ = target ? target->getInParents<PowerUpsSystem>() : nullptr;
    if (victim_) {
        objTarget = victim_->object();
        objTarget->get<PowerUpsSystemAssistant>()->pu_Missile.AddToMissileToTheList(object());
    }
    rb = object().get<RigidBody>();
    launcher_ = launcher;
    lifeCost_ = lifeCost;
    startDirectionRef = launcher.object().forward();
    takeLauncherSpeed();
    return bInit = true;
}

void PU_MissilePrefab::takeLauncherSpeed() {
    // Read at the launch and again at the release, so the missile inherits the speed of that
    // moment. If the launcher is gone, the last value stays.
    if (launcher_) startMagnitude = glm::length(launcher_->object().get<RigidBody>()->velocity);
}

void PU_MissilePrefab::onFirstRun() {
    layerMask = maskOf(listLayersUsedBylayerMask);
    // One entry for each impact point, in the same order; checkImpacts relies on the shared index.
    for (const Ref<SceneObject>& point : impactPosList) lastPosList.push_back(point->position());
    startRoutine(live());
}

bool PU_MissilePrefab::isFlying() const {
    return bInit && !b_ImpactWithOtherObject && !isGamePaused();
}

void PU_MissilePrefab::onUpdate() {
    if (!isFlying()) return;
    // Homing sharpens with time: from 0, with a gain of 100 a second, the turn rate reaches 300
    // after three seconds.
    if (objTarget) rotSpeed = moveTowards(rotSpeed, kFastestTurn, speedToReachMaxRotSpeed * deltaTime());
    maxSpeedCurrent = moveTowards(maxSpeedCurrent, maxSpeedTarget, speedToReachMaxSpeed * deltaTime());
    checkImpacts();
    // Keeps an impact of this frame from being followed by a release or by a second explosion
    // point.
    if (b_ImpactWithOtherObject) return;
    // The slide runs towards the parent's -z. From local z 0, at 10 a second, the release comes
    // after about 0.19 seconds.
    if (!bUnParent && object().localPosition().z < -kSlideLength) release();
    // A heading along the launcher's -z gives -1. At 90 degrees from it the product is 0, which is
    // above -0.2, so the missile explodes.
    if (glm::dot(object().forward(), startDirectionRef) > maxAngle) explodeAt(object().position());
}

void PU_MissilePrefab::release() {
    takeLauncherSpeed();
    rb->isKinematic = false;
    object().setParent(nullptr);
    // Drops the gain that onUpdate built up during the slide.
    maxSpeedCurrent = startSpeed;
    show(Grp_Particle, true);
    bUnParent = true;
}

void PU_MissilePrefab::onPhysicsStep() {
    if (!isFlying()) {
        if (rb) rb->velocity = {};
        return;
    }
    if (bUnParent) {
        // At a launcher speed of 50 and the default limit of 100, the missile flies at 150 at
        // most.
        rb->velocity = object().forward() * (startMagnitude + std::min(maxSpeedCurrent, maxSpeedTarget));
    } else {
        object().setLocalPosition(object().localPosition() - kForward * kSlideSpeed * deltaTime());
    }
    home();
}

void PU_MissilePrefab::home() {
    // A lost target is not taken up again: the missile keeps its heading from here on.
    if (!victim_ || victim_->vehicleInfo->b_IsRespawn) objTarget = nullptr;
    if (!objTarget) return;
    const Quat wanted = lookRotation(objTarget->position() - object().position());
    object().setRotation(rotateTowards(object().rotation(), wanted, rotSpeed * deltaTime()));
}

void PU_MissilePrefab::checkImpacts() {
    for (int i = 0; i < countOf(impactPosList) && !b_ImpactWithOtherObject; ++i) {
        const Vec3 position = impactPosList[i]->position();
        // Stored before the tests below, so that a point which is inactive for a while does not
        // later cast a line from an old position.
        const Vec3 last = std::exchange(lastPosList[i], position);
        if (last == position || !impactPosList[i]->isActive()) continue;
        // The line covers the whole way since the last check, so a fast missile does not jump over
        // a thin collider.
        if (const auto hit = castLine(last, position, layerMask)) meet(*hit);
    }
}

void PU_MissilePrefab::meet(const CastHit& hit) {
    const Ref<PowerUpsSystem> vehicle = hit.object->get<PowerUpsSystem>();
    // The missile ignores other missiles, its own launcher and, once it has no target, vehicles.
    // Whatever else it meets sets it off, but only the target is struck.
    if (hit.object->get<PU_MissilePrefab>() || (vehicle && (vehicle == launcher_ || !objTarget))) return;
    if (hit.object == objTarget) {
        strike(launcher_, *vehicle,
               {PowerUpId::kMissile, VehicleDamage::kMissileDamage, lifeCost_, aClipMissileHit, aVolumeMissileHit});
    }
    explodeAt(hit.point);
}

void PU_MissilePrefab::explodeAt(Vec3 point) {
    if (objExplosion) objExplosion->setPosition(point);
    b_ImpactWithOtherObject = true;
}

Routine PU_MissilePrefab::live() {
    for (UnpausedTimer timer(lifeTime); !b_ImpactWithOtherObject && timer.tick();) co_await nextFrame();
    b_ImpactWithOtherObject = true;
    objTarget = nullptr;
    if (rb) rb->isKinematic = true;
    // Hiding the body also ends the victim's warning, while the object lives on for the explosion.
    show(Grp_Missile, false);
    show(objExplosion, true);
    co_await unpausedSeconds(explosionDuration);
    DestroyMissile();
}

}  // namespace QX::Generics
