/*
 * Connects one player's HUD to one vehicle's weapon system. `serve` must come first: it hands the
 * weapons their widgets and subscribes to changes of the held power-up, and until then the late
 * update does nothing. After that the event drives the icons, colours and label, while the late
 * update polls the life, the input device and the gun's target.
 */
#include "race/powerups/hud/WeaponsHud.h"

#include "core/race/CamRef.h"
#include "core/race/PowerUpsSceneRef.h"
#include "core/records/ContentLists.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/hud/HitReport.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/ControlNames.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

namespace {

/// Without a target the crosshair rests this far ahead of the nose.
constexpr float kRestingAim = 220;
constexpr float kCrosshairRate = 22;
/// Parts of the bar a second.
constexpr float kLifeBarSpeed = 2;

}  // namespace

REGISTER(WeaponsHud) {
    FIELDS(player, slots, tinted, icons, label, control, crosshair, bullets, mines, lockWarning, lifeBar, lifeColors);
}

void WeaponsHud::serve(PowerUpsSystem& system) {
    system_ = system;
    weapons_ = system.object().get<PowerUpsSystemAssistant>();
    weapons_->puMachineGun.imTarget = crosshair;
    weapons_->puMachineGun.listUIBullet = bullets;
    weapons_->puMine.listUIMine = mines;
    system.objPlayerLocked = lockWarning;
    system.NewPowerUpSelected.subscribe(*this, &WeaponsHud::showHeld);
    // The shared icon joins the HUD's own, so `describe` repaints them all in one loop. Each call
    // adds one more entry.
    icons.push_back(PowerUpsSceneRef::instance->listUIPowerUpIcons.at(player));
    for (const auto& report : object().getAllInChildren<HitReport>(Search::All)) report->listenTo(system);
}

void WeaponsHud::showHeld(int powerUp) {
    // This only puts away what belongs to other weapons; the gun turns its own crosshair on when
    // it is reloaded.
    if (powerUp != PowerUpId::kMachineGun) weapons_->puMachineGun.hideWidgets();
    if (powerUp != PowerUpId::kMine) hideAmmoBar(mines);
    if (powerUp != PowerUpId::kMissile) PU_Missile::hideMarkers(player);
    showAll(slots, powerUp != PowerUpId::kNone);
    if (powerUp != PowerUpId::kNone) describe(powerUp);
}

void WeaponsHud::describe(int powerUp) {
    const PowerUpsDatas::PowerUp& row = PowerUpsSceneRef::instance->powerUpsDatas->listPowerUps.at(powerUp);
    for (const Ref<Image>& icon : icons) icon->picture = row.spPowerUp;
    for (const Ref<Image>& image : tinted) image->color = row.color;
    label->showText(row.label);
    showControl();
}

void WeaponsHud::showControl() {
    device_ = input().lastDevice();
    control->text = controlName(player, InputButton::kPowerUp);
    // The first player loses the key cap while touch is the last device used; for a later player
    // it stays.
    show(control->object().parent(), player > 0 || device_ != InputDevice::Touch);
}

void WeaponsHud::onLateUpdate() {
    if (!system_) return;
    const auto pickups = PowerUpsItemsGlobalParams::instance;
    // Checked at each update rather than in `serve`, so the HUD also goes when the pickups are
    // switched off later.
    if (!pickups || !pickups->isLive()) return object().setActive(false);
    showLife();
    if (device_ != input().lastDevice()) showControl();
    if (crosshair->isLive()) followTarget();
}

void WeaponsHud::showLife() const {
    const VehicleDamage& damage = *system_->vehicleDamage;
    const float life = inverseLerp(0, static_cast<float>(damage.refLifePoints), static_cast<float>(damage.lifePoints));
    // The bar glides to the new value; from full to empty takes half a second.
    lifeBar->fillAmount = moveTowards(lifeBar->fillAmount, life, kLifeBarSpeed * unpausedDeltaTime());
    // With four colours, a life of 0.5 gives shade 2, and full life gives 4, one past the end,
    // which the cap below brings back to 3.
    const int shade = static_cast<int>(life * static_cast<float>(countOf(lifeColors)));
    lifeBar->color = lifeColors.at(std::min(shade, countOf(lifeColors) - 1));
}

void WeaponsHud::followTarget() const {
    const SceneObject& own = system_->object();
    const Ref<PowerUpsSystem> target = weapons_->puMachineGun.target();
    // The nose points against `forward`, hence the minus sign.
    const Vec3 aim = target ? target->object().position() : own.position() - own.forward() * kRestingAim;
    const Vec3 onScreen(Vec2(CamRef::instance->listCameras.at(player)->worldToScreen(aim)), 0);
    SceneObject& sight = crosshair->object();
    sight.setPosition(lerp(sight.position(), onScreen, dampFactor(kCrosshairRate, deltaTime())));
}

}  // namespace QX::Generics
