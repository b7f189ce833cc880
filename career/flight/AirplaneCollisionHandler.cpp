/*
 * Sorts whatever the aircraft touches by its tag and turns it into a mission result, a pickup or a
 * crash. Contacts count only while the mission taken from GameplayHandler in onEnable exists and
 * is not over. The shield is the one state kept between contacts: a pickup starts it, onUpdate
 * runs it down, and hitBomb reads it to choose between a marked bomb and a crash.
 */
#include "career/flight/AirplaneCollisionHandler.h"

#include "career/flight/AirplaneSpeedHandler.h"
#include "career/mission/GameplayHandler.h"
#include "career/sound/SoundsManager.h"
#include "core/idioms/Replay.h"
#include "engine/physics/Collider.h"
#include "engine/render/models/ModelRenderer.h"
#include "vehicles/aircraft/AirplaneController.h"

REGISTER(AirplaneCollisionHandler) {
    FIELDS(checkpointEffect, shiledParticleEffect, bombShieldEffect);
    METHODS(EnableShield, DisableShield);
}

namespace {

constexpr float kShieldSeconds = 5;

}  // namespace

void AirplaneCollisionHandler::onEnable() {
    gameplayHandler_ = GameplayHandler::Instance;
    // The end of a pause would play it again.
    show(checkpointEffect, false);
}

/// Counted here rather than by a delayed call, which would go on while a pause has the aircraft switched off.
void AirplaneCollisionHandler::onUpdate() {
    // Zero means that no countdown runs, so a shield switched on by EnableShield alone stays until
    // DisableShield is called.
    if (shieldSecondsLeft_ <= 0) return;
    shieldSecondsLeft_ -= deltaTime();
    if (shieldSecondsLeft_ <= 0) DisableShield();
}

bool AirplaneCollisionHandler::isMissionRunning() const {
    return gameplayHandler_ && !gameplayHandler_->isOver();
}

void AirplaneCollisionHandler::onTriggerEnter(Collider& other) {
    if (!isMissionRunning()) return;
    // The finish and checkpoint triggers must be children, because it is their parent that is
    // handed on and switched off.
    if (other.hasTag("Finished")) return finish(*other.object().parent());
    if (other.hasTag("Check Point")) return passCheckpoint(*other.object().parent());
    if (other.hasTag("Boost")) return collectBoost();
    if (other.hasTag("Bomb")) return hitBomb(other);
    if (other.hasTag("Water")) return crash("water");
    if (other.hasTag("Shield")) return collectShield();
}

void AirplaneCollisionHandler::onCollisionEnter(const Collision& collision) {
    if (isMissionRunning() && collision.other.hasTag("Water")) crash("water");
}

void AirplaneCollisionHandler::finish(SceneObject& finishPoint) {
    gameplayHandler_->LevelCompleted();
    SceneObject& celebration = finishPoint.child(0);
    celebration.setActive(true);
    // The celebration is detached before the finish point is switched off, or it would vanish
    // along with its parent.
    celebration.setParent(nullptr);
    finishPoint.setActive(false);
}

void AirplaneCollisionHandler::passCheckpoint(SceneObject& checkpoint) {
    checkpoint.setActive(false);
    playUiSound(SoundClip::checkpoint);
    replay(checkpointEffect);
}

void AirplaneCollisionHandler::collectBoost() {
    playUiSound(SoundClip::PurchaseSound);
    if (airplaneSpeed) airplaneSpeed->BoostPickupCollected();
}

void AirplaneCollisionHandler::collectShield() {
    playUiSound(SoundClip::PurchaseSound);
    EnableShield();
    // Set rather than added: a second shield taken with 2 seconds left gives 5 seconds, not 7.
    shieldSecondsLeft_ = kShieldSeconds;
}

void AirplaneCollisionHandler::EnableShield() {
    IsShieldActive = true;
    show(shiledParticleEffect, true);
}

void AirplaneCollisionHandler::DisableShield() {
    IsShieldActive = false;
    show(shiledParticleEffect, false);
}

void AirplaneCollisionHandler::hitBomb(Collider& bomb) {
    if (!IsShieldActive) {
        bomb.object().setActive(false);
        return crash("bomb");
    }
    if (const auto model = bomb.object().getInChildren<ModelRenderer>()) model->setMaterial(bombShieldEffect);
    // The bomb stays in sight in its new material, but without its collider it cannot strike again
    // once the shield has run out.
    bomb.setEnabled(false);
}

void AirplaneCollisionHandler::crash(std::string_view cause) {
    object().get<QX::VYR::AirplaneController>()->DestroyPlane(object());
    gameplayHandler_->failBecause(cause);
}
