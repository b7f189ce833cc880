/*
 * Draws damage on the screen in answer to a vehicle's damage events. One overlay flushes in and
 * out as a whole, for any loss of life and for the explosion; the other shows single bullet holes
 * from a fixed pool. Both init methods subscribe to the events and put the images in their hidden
 * state, so they must run before anything can show. The effects then run as routines over several
 * frames.
 */
#include "race/powerups/hud/DamageOverlays.h"

#include "core/audio/SoundFxManager.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr float kFlushOpacity = 0.7F;
constexpr float kSmallestHole = 0.75F;
constexpr float kLargestHole = 1.1F;
constexpr float kHoleSeconds = 1.15F;
constexpr float kHoleFadeSeconds = 0.5F;
}  // namespace

REGISTER(BloodFx) {
    FIELDS(ID, grpBlood, bloodRectList, animCurveBloodIn, animCurveBloodOut, fadeInDuration, delay, fadeOutDuration,
           aBloodClip, aBloodVolume);
}

REGISTER(BulletFx) {
    FIELDS(ID, bulletRectList);
}

REGISTER(BoosterGaugeTag) {
    FIELDS(PlayerID);
}

REGISTER(MachineGunCircleTag) {
    FIELDS(PlayerID);
}

// `grpBlood` needs a parent with a CanvasGroup, as opacity is set there while scale is set on the
// single images.
void BloodFx::InitBloodFx(VehicleDamage& _vehicleDamage) {
    _vehicleDamage.VehicleLoseLife.subscribe(*this, &BloodFx::VehicleLoseLife);
    _vehicleDamage.VehicleExplosionAction.subscribe(*this, &BloodFx::VehicleDestruction);
    canvasGrp = grpBlood->parent()->get<CanvasGroup>();
    canvasGrp->alpha = 0;
    scaleImages(0);
}

// A hit during a running flush is dropped, so the overlay does not start over with each bullet.
void BloodFx::VehicleLoseLife(int /*whatTypeOfDammage*/) {
    if (!bInProgress) startRoutine(flush());
}

// The explosion does restart the flush. Stopping the old routine leaves `bInProgress` true, and
// the new one clears it at its end; without that, later hits would show nothing.
void BloodFx::VehicleDestruction() {
    stopRoutines();
    startRoutine(flush());
}

Routine BloodFx::flush() {
    bInProgress = true;
    grpBlood->setActive(true);
    if (aBloodClip && SoundFxManager::instance) SoundFxManager::instance->Play(aBloodClip, aBloodVolume);
    co_await blend(fadeInDuration, &animCurveBloodIn, 1, kFlushOpacity);
    co_await unpausedSeconds(delay);
    co_await blend(fadeOutDuration, &animCurveBloodOut, 0, 0);
    grpBlood->setActive(false);
    bInProgress = false;
}

/// From wherever the overlay is now.
Routine BloodFx::blend(float duration, const Curve* growth, float scale, float opacity) {
    const float firstOpacity = canvasGrp->alpha;
    // The first image can stand for all, since `scaleImages` gives them the same scale.
    const float firstScale = bloodRectList.empty() ? 0 : bloodRectList.front()->localScale().x;
    for (UnpausedTimer timer(duration); timer.tick();) {
        // The curve shapes only the growth; opacity moves evenly. If an explosion cuts in at
        // opacity 0.35, the new fade is at 0.525 halfway to 0.7, with no jump.
        scaleImages(lerp(firstScale, scale, growth->evaluate(timer.progress())));
        canvasGrp->alpha = lerp(firstOpacity, opacity, timer.progress());
        co_await nextFrame();
    }
}

void BloodFx::scaleImages(float scale) const {
    for (const Ref<SceneObject>& image : bloodRectList) image->setLocalScale(Vec3(scale));
}

// Builds `canvasGroupList` in the order of `bulletRectList` from the holes' parents. An inactive
// parent marks a free hole, so all are switched off here.
void BulletFx::InitBulletFx(VehicleDamage& _vehicleDamage) {
    _vehicleDamage.VehicleLoseLife.subscribe(*this, &BulletFx::VehicleLoseLife);
    canvasGroupList.clear();
    for (const Ref<SceneObject>& hole : bulletRectList) {
        hole->parent()->setActive(false);
        canvasGroupList.push_back(hole->parent()->get<CanvasGroup>());
    }
}

void BulletFx::VehicleLoseLife(int whatTypeOfDammage) {
    if (whatTypeOfDammage != VehicleDamage::kBulletDamage) return;
    if (const int hole = SelectedBullet(); hole != kNoneFree) startRoutine(showHole(canvasGroupList[hole]));
}

// Starts at a random hole and walks on with wrap-around, so a free one is found if there is one.
// With 4 holes and a start at 3, it tries 3, 0, 1, 2. If all are in use, the hit adds no hole.
int BulletFx::SelectedBullet() const {
    const int count = countOf(canvasGroupList);
    const int first = rng().range(0, count);
    for (int i = 0; i < count; ++i) {
        const int hole = wrapIndex(first + i, count);
        if (!canvasGroupList[hole]->object().isActive()) return hole;
    }
    return kNoneFree;
}

// Being active reserves the hole, so this is set before the first wait. Opacity is put back to 1
// because the last fade left it low. The hole is free again after about 1.65 seconds: 1.15 in full
// and 0.5 fading.
Routine BulletFx::showHole(Ref<CanvasGroup> hole) {
    const float size = rng().range(kSmallestHole, kLargestHole);
    hole->object().setActive(true);
    hole->object().setLocalScale({size, size, 1});
    hole->alpha = 1;
    co_await unpausedSeconds(kHoleSeconds);
    for (UnpausedTimer timer(kHoleFadeSeconds); timer.tick();) {
        hole->alpha = 1 - timer.progress();
        co_await nextFrame();
    }
    hole->object().setActive(false);
}

}  // namespace QX::Generics
