/*
 * Flies a race through the objectives that `ObjectiveSource` finds, with pickups and power-ups
 * laid over them. `aim` prefers a suitable pickup near the nose and otherwise passes the race's
 * own aim through. `operate` lets the race work its controls first, then decides whether to press
 * the power-up button. `Orders` steers both choices, and `isPressing_` carries the button's state
 * from frame to frame for each player.
 */
#include "tools/drive/race/CombatObjectives.h"

#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "tools/drive/pilot/Hands.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/input/InfoInputs.h"

namespace drive {
namespace {

using namespace QX::Generics;
using QX::VYR::AirplaneController;

// The index of a word is its power-up id, so the order here must match the ids.
constexpr auto kWords =
    std::to_array<std::string_view>({"nothing", "repair", "gun", "shield", "booster", "mine", "missile"});
/// A pickup is worth a swerve within this distance, and this many degrees off the nose.
constexpr float kSwerveDistance = 260;
constexpr float kSwerveAngle = 35;

}  // namespace

// Also true when nothing is held, which is why `operate` tests for `kNone` itself.
bool isWorthUsing(const PowerUpsSystem& system) {
    PowerUpsSystemAssistant& weapons = *system.object().get<PowerUpsSystemAssistant>();
    if (system.holds(PowerUpId::kMachineGun)) return isExposed(weapons.puMachineGun.target());
    if (system.holds(PowerUpId::kMissile))
        return !weapons.pu_Missile.returnVisibleEnemies(system.playerNumber()).empty();
    return true;
}

std::string_view powerUpWord(int powerUp) {
    return kWords.at(powerUp);
}

int powerUpNamed(std::string_view word) {
    if (!contains(kWords, word)) throw Failure("there is no such power-up");
    return indexOf(kWords, word);
}

// The pickups are gathered once, so the race scene must be running by now, and another race needs
// a new object.
CombatObjectives::CombatObjectives(Orders orders)
    : orders_(std::move(orders)), race_(ObjectiveSource::find()), pickups_(findComponents<PowerUpsItems>()) {
    if (!race_ || pickups_.empty()) throw Failure("there is no race with pickups to fly");
}

bool CombatObjectives::isOver() const {
    // `isDone` may be empty, and calling an empty `std::function` throws. It is not asked once the
    // race is over.
    return race_->isOver() || (orders_.isDone && orders_.isDone());
}

std::optional<Vec3> CombatObjectives::aim(const AirplaneController& aircraft) {
    const std::optional<Vec3> pickup = pickupAhead(aircraft);
    return pickup ? pickup : race_->aim(aircraft);
}

std::optional<Vec3> CombatObjectives::pickupAhead(const AirplaneController& aircraft) const {
    std::optional<Vec3> best;
    // The limit shrinks to the best angle so far, so the pickup nearest to the nose wins, not the
    // closest one: after one at 20 degrees, another at 30 is passed over.
    float leastAngle = kSwerveAngle;
    for (const Ref<PowerUpsItems>& pickup : pickups_) {
        // Without `collectOnly`, the type is compared with itself, so any kind passes.
        if (!pickup->isArmed() || pickup->PowerType != orders_.collectOnly.value_or(pickup->PowerType)) continue;
        const Vec3 way = pickup->object().position() - aircraft.object().position();
        const float angle = angleBetween(aircraft.heading(), way);
        if (glm::length(way) > kSwerveDistance || angle > leastAngle) continue;
        leastAngle = angle;
        best = pickup->object().position();
    }
    return best;
}

void CombatObjectives::operate(Hands& hands, const AirplaneController& aircraft) {
    race_->operate(hands, aircraft);
    const PowerUpsSystem& system = *aircraft.object().get<PowerUpsSystem>();
    const bool isInTheWay = orders_.collectOnly && !system.holds(*orders_.collectOnly);
    const bool isKept = orders_.collectOnly && !orders_.usesIt;
    // Going for missiles while holding a gun, the pilot uses the gun at once, target or not, to be
    // rid of it. The missiles are then kept, or with `usesIt` fired when they have a target.
    const bool uses = !system.holds(PowerUpId::kNone) && (isInTheWay || (!isKept && isWorthUsing(system)));
    // Only the gun goes on working while the button is held, and a press from before a pickup does not count.
    const bool isFiring = system.holds(PowerUpId::kMachineGun) && system.b_IsKeyPressedDown;
    bool& isPressing = isPressing_[system.playerNumber()];
    // Presses alternate with releases, so a press that had no effect is followed by a fresh one
    // two frames later. A gun that is already firing keeps the button down instead.
    isPressing = uses && (isFiring || !isPressing);
    hands.holdButton(InputButton::kPowerUp, isPressing);
}

}  // namespace drive
