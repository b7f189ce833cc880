// The rules by which a pickup may replace the power-up that a vehicle holds.

#include "race/laps/LapCounterAndPosition.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {

/// With less life than this, a computer pilot gives up what it holds for almost any pickup.
constexpr int kDesperateBelowLife = 5;

// One contact, reduced to the facts that the rules test. The rules read it and change nothing, so
// their order does not affect whether a pickup is allowed.
struct Contact {
    int held;
    int offered;
    bool keeps;
    bool isPilot;
    bool isDesperate;
    bool isLeader;

    bool playerKeeps() const { return keeps && !isPilot; }
    bool pilotKeeps() const { return keeps && isPilot; }
    // False when the same power-up is offered again: a held mine is traded for a missile, but not
    // for another mine.
    bool tradesAway(int powerUp) const { return held == powerUp && offered != powerUp; }
};

// The one rule that can allow a change while `bKeepSelectedPowerUp` is off, and it then allows any
// pickup. The others all require `keeps`.
bool ChangeNotAllowed(const Contact& contact) {
    return !contact.keeps;
}

bool NoPowerUp(const Contact& contact) {
    return contact.keeps && contact.held == PowerUpId::kNone;
}

bool PlayerReloadMachineGun(const Contact& contact) {
    return contact.playerKeeps() && contact.held == PowerUpId::kMachineGun && contact.offered == contact.held;
}

bool PlayerRepair(const Contact& contact) {
    return contact.playerKeeps() && contact.held != PowerUpId::kRepair && contact.offered == PowerUpId::kRepair;
}

bool AIWithRepair(const Contact& contact) {
    return contact.pilotKeeps() && contact.tradesAway(PowerUpId::kRepair);
}

// With 5 or more life, a pilot holding the machine gun takes another one, a repair or a mine,
// takes a shield only while leading, and passes by a booster or a missile. Below 5 it takes
// whatever is offered.
bool AIReloadMachineGun(const Contact& contact) {
    const int offered = contact.offered;
    const bool isWanted = offered == PowerUpId::kMachineGun || offered == PowerUpId::kRepair ||
                          offered == PowerUpId::kMine || (offered == PowerUpId::kShield && contact.isLeader);
    return contact.pilotKeeps() && contact.held == PowerUpId::kMachineGun && (isWanted || contact.isDesperate);
}

bool AIWithShield(const Contact& contact) {
    return contact.pilotKeeps() && contact.held == PowerUpId::kShield &&
           (contact.offered != PowerUpId::kShield || contact.isDesperate);
}

// Desperation is tested apart from what is held, so a pilot with 4 life may make any change under
// this rule, even from one missile to another.
bool AIWithMine(const Contact& contact) {
    return contact.pilotKeeps() && (contact.tradesAway(PowerUpId::kMine) || contact.isDesperate);
}

bool AIWithMissile(const Contact& contact) {
    return contact.pilotKeeps() && (contact.tradesAway(PowerUpId::kMissile) || contact.isDesperate);
}

/// By rule number.
constexpr std::array kRules{ChangeNotAllowed, NoPowerUp,    PlayerReloadMachineGun,
                            PlayerRepair,     AIWithRepair, AIReloadMachineGun,
                            AIWithShield,     AIWithMine,   AIWithMissile};

}  // namespace

// Picks the rule by its number and hands it a snapshot of the contact. A number outside `kRules`,
// such as 9, allows the change.
bool PowerUpsSystemAssistant::AllowToChangePowerUp(PUAllowChange change) {
    if (!hasIndex(kRules, change.ID)) return true;
    const PowerUpsSystem& system = change.powerUpsSystem;
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(system.playerNumber());
    // A vehicle that has no standing counts as not leading.
    return kRules[change.ID]({.held = system.currentPowerUps,
                              .offered = change.powerUpsItems.PowerType,
                              .keeps = system.bKeepSelectedPowerUp,
                              .isPilot = system.isComputerFlown(),
                              .isDesperate = system.vehicleDamage->lifePoints < kDesperateBelowLife,
                              .isLeader = standing && standing->RacePos == 0});
}

}  // namespace QX::Generics
