/*
 * Decides whether a computer pilot leaves its course for a pickup, and for which one.
 * `SelectAPowerUp` collects the indexes of the free pickups and passes them to the listed
 * selection rules in turn until one answers; a group can be such a rule itself, weighing a random
 * draw against the pilot's place, life and load. That choice claims the pickup through
 * `b_PowerUpAvailable`, and `markAvailable` gives it back. `PickupRow` lays out a row of pickups
 * and fills the list.
 */
#include "race/powerups/pickups/GrpPowerUp.h"

#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/powerups/PowerUpsSystem.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {

constexpr int kPercent = 100;
/// With this much life or less, a computer pilot looks for a repair, and a shield only now and then.
constexpr int kWoundedAtMostLife = 5;

/// What a rule goes by. Its figures are chances in a hundred.
struct Situation {
    int draw;
    bool isLeader;
    bool isWounded;
    bool holdsOne;
    bool isAheadOfPlayers;
};

// The limit for the draw depends on the pilot's state: a healthy leader with a draw of 60 wants
// the shield, a wounded pilot needs a draw below 10, and a healthy pilot further back never wants
// one.
bool ShieldRules(const Situation& pilot) {
    return !pilot.holdsOne && (pilot.isWounded ? pilot.draw < 10 : pilot.isLeader && pilot.draw < 70);
}

bool RepairRules(const Situation& pilot) {
    return !pilot.holdsOne && (pilot.isWounded ? pilot.draw < 90 : pilot.isLeader && pilot.draw < 50);
}

bool MineRules(const Situation& pilot) {
    return !pilot.holdsOne && pilot.draw < (pilot.isLeader ? 40 : 25);
}

// Unlike the other rules, this one ignores `holdsOne`, so a pilot may fetch a second gun. In front
// of a player the limit falls from 70 to 50, and a leader there refuses.
bool MachineGunRules(const Situation& pilot) {
    return pilot.isAheadOfPlayers ? !pilot.isLeader && pilot.draw < 50 : pilot.draw < 70;
}

bool MissileRules(const Situation& pilot) {
    return !pilot.holdsOne && (pilot.isLeader ? !pilot.isAheadOfPlayers && pilot.draw < 30 : pilot.draw < 50);
}

struct Rule {
    int powerUp;
    bool (*wants)(const Situation&);
};

// The position in this array is the ID that a `PowerUpObjRules` entry carries, so the order must
// stay.
constexpr std::array kRules{Rule{PowerUpId::kShield, ShieldRules}, Rule{PowerUpId::kRepair, RepairRules},
                            Rule{PowerUpId::kMine, MineRules}, Rule{PowerUpId::kMachineGun, MachineGunRules},
                            Rule{PowerUpId::kMissile, MissileRules}};

// Places count from 0, and a racer without a standing also gets 0, so it is treated as the leader.
int placeOf(int racer) {
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(racer);
    return standing ? standing->RacePos : 0;
}

}  // namespace

REGISTER(GrpPowerUp::LookAtPowerUp) {
    FIELDS(powerUpToLookAT, b_PowerUpAvailable);
}

REGISTER(GrpPowerUp::PowerUpObjRules) {
    FIELDS(objSelectionsRules, ID);
}

REGISTER(GrpPowerUp) {
    FIELDS(listLookAtPowerUp, forcePowerUp, objSelectionRulesList, objInsertAfter);
}

REGISTER(PickupRow) {
    FIELDS(spacing, low, high);
}

void GrpPowerUp::checkData() const {
    if (!objInsertAfter) throw DataError("a group of pickups needs the checkpoint that it follows");
}

void GrpPowerUp::onFirstRun() {
    for (const PowerUpObjRules& entry : objSelectionRulesList) {
        const Ref<SceneObject> holder = entry.objSelectionsRules;
        // A null is kept for an entry without a rule, so that the indexes still match
        // `objSelectionRulesList`.
        powerSelections.push_back(holder ? holder->get<IPowerSelection<PowerUpsList>>() : nullptr);
    }
}

Ref<SceneObject> GrpPowerUp::SelectAPowerUp(int VehicleNumber) {
    // A forced pickup skips the rules and the claim, so even one that another pilot has claimed is
    // returned.
    if (hasIndex(listLookAtPowerUp, forcePowerUp)) return listLookAtPowerUp[forcePowerUp].powerUpToLookAT;

    std::vector<int> candidates;
    for (int i = 0; i < countOf(listLookAtPowerUp); ++i) {
        LookAtPowerUp& entry = listLookAtPowerUp[i];
        // A pickup that is switched off loses its claim, so it is free when it comes back. It is
        // still no candidate now, since that also takes an active object.
        if (entry.powerUpToLookAT && !entry.powerUpToLookAT->isActive()) entry.b_PowerUpAvailable = true;
        if (IsPowerUpAvailable(i)) candidates.push_back(i);
    }
    for (int i = 0; i < countOf(powerSelections); ++i) {
        if (!powerSelections[i]) continue;
        const PowerUpsList choice{candidates, VehicleNumber, objSelectionRulesList[i].ID};
        if (const Ref<SceneObject> pickup = powerSelections[i]->PowerUpSelectionRules(choice)) return pickup;
    }
    return nullptr;
}

Ref<SceneObject> GrpPowerUp::PowerUpSelectionRules(PowerUpsList choice) {
    if (!hasIndex(kRules, choice.ID)) return nullptr;
    const Rule& rule = kRules[choice.ID];
    const int racer = choice.vehicleNumber;
    const PowerUpsSystem& system = *ofRacer<PowerUpsSystem>(racer);
    // One draw serves the whole call, so two pickups of the same kind do not double the chance.
    const int draw = rng().range(0, kPercent);
    for (const int index : choice.powerUpsList) {
        if (!IsPowerUpAvailable(index) || !gives(index, rule.powerUp)) continue;
        if (rule.wants({draw, placeOf(racer) == 0, system.vehicleDamage->lifePoints <= kWoundedAtMostLife,
                        system.holds(rule.powerUp), IsAiInFrontOffPlayers(rule.powerUp, index, racer)})) {
            listLookAtPowerUp[index].b_PowerUpAvailable = false;
            return listLookAtPowerUp[index].powerUpToLookAT;
        }
    }
    return nullptr;
}

bool GrpPowerUp::IsPowerUpAvailable(int index) const {
    const LookAtPowerUp& entry = listLookAtPowerUp.at(index);
    return entry.powerUpToLookAT && entry.powerUpToLookAT->isActive() && entry.b_PowerUpAvailable;
}

bool GrpPowerUp::gives(int index, int powerUp) const {
    const Ref<SceneObject> pickup = listLookAtPowerUp.at(index).powerUpToLookAT;
    const Ref<PowerUpsItems> item = pickup ? pickup->get<PowerUpsItems>() : nullptr;
    return item && item->PowerType == powerUp;
}

bool GrpPowerUp::IsAiInFrontOffPlayers(int powerUpID, int index, int vehicleNumber) const {
    const int place = placeOf(vehicleNumber);
    // In split screen, being ahead of either player is enough.
    return gives(index, powerUpID) && (place < placeOf(0) || (menuSelection().isSplitScreen() && place < placeOf(1)));
}

void GrpPowerUp::markAvailable(const SceneObject& pickup) {
    for (LookAtPowerUp& entry : listLookAtPowerUp) {
        if (entry.powerUpToLookAT.get() == &pickup) entry.b_PowerUpAvailable = true;
    }
}

void PickupRow::onCreate() {
    const std::vector<Ref<PowerUpsItems>> pickups = object().getAllInChildren<PowerUpsItems>();
    // Centres the row: three pickups at a spacing of 12 have their middle at 1 and land at -12, 0
    // and 12, with heights low, high, low.
    const float middle = static_cast<float>(countOf(pickups) - 1) / 2;
    for (int i = 0; i < countOf(pickups); ++i) {
        SceneObject& pickup = pickups[i]->object();
        pickup.setLocalPosition({(static_cast<float>(i) - middle) * spacing, i % 2 == 0 ? low : high, 0});
        object().get<GrpPowerUp>()->listLookAtPowerUp.push_back({pickup});
    }
}

}  // namespace QX::Generics
