/*
 * Runs the cycle of a pickup: taking it plays the sound and the burst, then a routine disarms it,
 * waits, arms it again and tells its group that it is free. While its model shows, it either spins
 * by itself or copies the one rotation that `PowerUpsItemsGlobalParams` turns. `checkData` rejects
 * a type that has no entry in the power-up list.
 */
#include "race/powerups/pickups/PowerUpsItems.h"

#include "core/idioms/Idioms.h"
#include "core/idioms/Replay.h"
#include "core/records/ContentLists.h"
#include "engine/physics/Collider.h"
#include "race/powerups/pickups/GrpPowerUp.h"

namespace QX::Generics {

namespace {
constexpr float kRearmSeconds = 2;
constexpr const char* kPowerUpsRecord = "power_ups";
}  // namespace

REGISTER(PowerUpsItems) {
    FIELDS(PowerType, Grp_Item, aSource, burst, b_HideItemWhenActivated, b_EnableRotation,
           rotationOverrideByGrp_PowerUp, rotationSpeed);
    METHODS(PowerUpItemActivated);
}

REGISTER(PowerUpsItemsGlobalParams) {
    FIELDS(b_EnableRotation, rotationSpeed, refRotation);
}

void PowerUpsItems::checkData() const {
    if (!hasIndex(Asset<PowerUpsDatas>::named(kPowerUpsRecord)->listPowerUps, PowerType)) {
        throw DataError(fmt::format("there is no power-up {}", PowerType));
    }
}

void PowerUpsItems::onFirstRun() {
    boxCollider = object().get<Collider>();
    grpPowerUp = object().getInParents<GrpPowerUp>();
}

void PowerUpsItems::onUpdate() {
    if (!b_EnableRotation || !Grp_Item || !Grp_Item->isActive()) return;
    const Ref<PowerUpsItemsGlobalParams> shared = PowerUpsItemsGlobalParams::instance;
    if (!rotationOverrideByGrp_PowerUp) {
        Grp_Item->rotate(kUp * rotationSpeed * deltaTime());
    } else if (shared && shared->refRotation) {
        // Copying the rotation, rather than adding to its own, keeps a pickup in step even after
        // it was hidden for a while.
        Grp_Item->setLocalRotation(shared->refRotation->localRotation());
    }
}

bool PowerUpsItems::isArmed() const {
    return boxCollider && boxCollider->isLive();
}

void PowerUpsItems::PowerUpItemActivated(bool bIsPlayerTwo) {
    // The blend is changed before the sound starts, and goes back to 1 at the end of `rearm`.
    if (aSource && bIsPlayerTwo) aSource->spatialBlend = 0;
    if (aSource) aSource->play();
    replay(burst);
    if (b_HideItemWhenActivated) startRoutine(rearm(bIsPlayerTwo));
}

void PowerUpsItems::setArmed(bool armed) {
    // The collider goes with the model, so `isArmed` is false while the pickup is hidden. This
    // needs a collider on the pickup's own object.
    boxCollider->setEnabled(armed);
    show(Grp_Item, armed);
}

Routine PowerUpsItems::rearm(bool bIsPlayerTwo) {
    setArmed(false);
    co_await unpausedSeconds(kRearmSeconds);
    setArmed(true);
    // The pickup is armed first, and only then may its group send another pilot to it.
    if (grpPowerUp) grpPowerUp->markAvailable(object());
    if (aSource && bIsPlayerTwo) aSource->spatialBlend = 1;
}

void PowerUpsItemsGlobalParams::onCreate() {
    keepFirst(instance, *this);
}

void PowerUpsItemsGlobalParams::onUpdate() {
    if (refRotation && b_EnableRotation) refRotation->rotate(kUp * rotationSpeed * deltaTime());
}

}  // namespace QX::Generics
