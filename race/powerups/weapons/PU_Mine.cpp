/*
 * Keeps a vehicle's stock of mines and runs the mines that have been dropped. A load fills the
 * stock; a drop places a copy of the template at the drop point, tells it its owner and counts the
 * stock down. A computer pilot's drop goes through a routine that warns first, drops, and then
 * pauses, with b_IsMineAvailable held false all the while. A dropped mine lives by itself until
 * its time is up or a vehicle that can be hurt touches it.
 */
#include "race/powerups/weapons/PU_Mine.h"

#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr float kPlayerFeedbackSeconds = 0.2F;
constexpr float kPilotWaitSeconds = 2;
constexpr float kGrowSeconds = 1;
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.3F;
}  // namespace

REGISTER(PU_Mine) {
    FIELDS(minePrefab, instantiatePosition, howManyMines, howManyMinesAI, timeBetweenTwoMines, aiDetectVehicle,
           mineSound, aVolume, objMineFeedback, listUIMine);
}

REGISTER(PU_MinePrefab) {
    FIELDS(infiniteLifeTime, lifeTime, Grp_Mine, Grp_Circle, animCircleGrow);
    METHODS(DestroyMine);
}

REGISTER(PU_MineCollider) {
    FIELDS(pU_MinePrefab);
}

void PU_Mine::InitMinePowerUp(bool b_RefAI, PowerUpsSystem& powerUpsSystem) {
    b_IsMineActivated = b_IsMineAvailable = true;
    currentMineNumber = b_RefAI ? howManyMinesAI : howManyMines;
    // The exchange returns the old value, so the first call enters the setup branch and each later
    // one goes to the icons.
    if (!std::exchange(b_IsInitDone, true)) {
        system_ = powerUpsSystem;
        b_AI = b_RefAI;
        // The rig's rear detector replaces the assigned one; without a rig the field keeps what it
        // had.
        if (const Ref<Cam_Follow> rig = system_->playerRig()) aiDetectVehicle = rig->EnemyDetector_02_Back;
    } else if (!b_RefAI && howManyMines > 1) {
        showAmmo(listUIMine, currentMineNumber);
    }
}

void PU_Mine::InstantiateMinePrefab(Ref<AudioSource> aSource, Component& host) {
    SceneObject& mine = instantiate(minePrefab, {{}, instantiatePosition->position(), instantiatePosition->rotation()});
    mine.get<PU_MinePrefab>()->owner = system_;
    playOn(aSource, mineSound, aVolume);
    // The stock is not tested here. AIWait does that through isHeld just before it calls.
    --currentMineNumber;
    if (b_AI) return;
    host.startRoutine(PlayerFeedbackRoutine(kPlayerFeedbackSeconds));
    showAmmo(listUIMine, currentMineNumber);
}

void PU_Mine::CheckAIEnabledMine(Ref<AudioSource> aSource, bool b_IsPowerUpDetected, Component& host) {
    if (!aiDetectVehicle || !b_IsMineAvailable || !b_IsMineActivated) return;
    if (b_IsPowerUpDetected || aiDetectVehicle->b_VehicleEnemyDetected) host.startRoutine(AIWait(aSource, host));
}

Routine PU_Mine::AIWait(Ref<AudioSource> aSource, Ref<Component> host) {
    // The mine goes with an explosion or another pickup.
    const auto isHeld = [this] {
        return b_IsMineActivated && currentMineNumber > 0 && system_->holds(PowerUpId::kMine);
    };
    // Cleared before the first wait, so that CheckAIEnabledMine does not start a second drop while
    // this one is pending.
    b_IsMineAvailable = false;
    const RoutineHandle feedback = host->startRoutine(PlayerFeedbackRoutine(kPilotWaitSeconds));
    for (UnpausedTimer timer(kPilotWaitSeconds); isHeld() && timer.tick();) co_await nextFrame();
    // A feedback routine that is stopped halfway does not reach its own last line, so the object
    // is hidden here.
    feedback.stop();
    show(objMineFeedback, false);
    // Leaving here keeps b_IsMineAvailable false; the next InitMinePowerUp sets it again.
    if (!isHeld()) co_return;

    InstantiateMinePrefab(aSource, *host);
    co_await AIWaitBetweenTwoMine();
}

Routine PU_Mine::AIWaitBetweenTwoMine() {
    co_await unpausedSeconds(timeBetweenTwoMines);
    b_IsMineAvailable = true;
}

Routine PU_Mine::PlayerFeedbackRoutine(float duration) const {
    if (!objMineFeedback) co_return;
    objMineFeedback->setActive(true);
    for (UnpausedTimer timer(duration); timer.tick();) {
        objMineFeedback->setLocalScale(Vec3(timer.progress()));
        co_await nextFrame();
    }
    objMineFeedback->setActive(false);
}

void PU_MinePrefab::onFirstRun() {
    if (!infiniteLifeTime) startRoutine(live());
}

Routine PU_MinePrefab::live() {
    for (UnpausedTimer timer(lifeTime); timer.tick();) {
        // The curve is read at one second at most, so the circle keeps its final size for the rest
        // of the life.
        if (Grp_Circle)
            Grp_Circle->setLocalScale(Vec3(clamp01(animCircleGrow.evaluate(std::min(timer.elapsed(), kGrowSeconds)))));
        co_await nextFrame();
    }
    // Five toggles of 0.3 seconds add 1.5 seconds to the life: with a lifeTime of 20 the mine goes
    // after 21.5. It can still be touched while it blinks.
    for (int blink = 0; blink < kBlinks; ++blink) {
        toggle(Grp_Mine);
        co_await unpausedSeconds(kBlinkSeconds);
    }
    DestroyMine();
}

void PU_MinePrefab::touch(PowerUpsSystem& vehicle) {
    // The blow is as large as the life that is left: a vehicle with 7 points gets -7.
    const Blow blow{PowerUpId::kMine, VehicleDamage::kMineDamage, -vehicle.vehicleDamage->lifePoints};
    if (strike(owner, vehicle, blow)) DestroyMine();
}

void PU_MinePrefab::DestroyMine() {
    stopRoutines();
    object().destroy();
}

}  // namespace QX::Generics
