#pragma once

#include <map>

#include "race/pilot/VehiclePathFollow.h"
#include "race/powerups/PowerUpsSystem.h"
#include "tools/common/RaceSetUp.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace tools {

struct HitTally {
    int hits = 0;
    int fatalHits = 0;

    void add(const WeaponHit& hit) {
        ++hits;
        if (hit.isFatal) ++fatalHits;
    }
};

/// Notes what happens to the racers of a race that is under way, until each has finished.
class Steward : public Tracked {
public:
    struct Crash {
        int racer;
        float seconds;
        Vec3 where;
    };

    /// Into scenery or the boundary, as against being shot down.
    std::vector<Crash> crashes;
    int shotDown = 0;

    struct WeaponTally : HitTally {
        int taken = 0;
        /// To the last round, rather than traded or lost.
        int usedUp = 0;
    };

    /// By power-up id.
    std::map<int, WeaponTally> weapons;

    Steward() : race_(*LapCounterAndPosition::instance) {
        for (int racer = 0; racer < countOf(race_.posList); ++racer) {
            const Ref<VehicleDamage> damage = race_.listVehicles[racer]->object().get<VehicleDamage>();
            damage->VehicleExplosionAction.subscribe(*this, [this, racer, damage] { noteExplosion(racer, *damage); });
            PowerUpsSystem& system = *damage->object().get<PowerUpsSystem>();
            system.NewPowerUpSelected.subscribe(*this, [this, &system](int held) { noteChange(system, held); });
            system.hitTaken.subscribe(*this, &Steward::noteHit);
        }
    }

    /// For every frame. True once everyone has finished.
    bool watch() {
        for (const LapCounterAndPosition::PosInfo& standing : race_.posList) {
            if (standing.IsRaceComplete || standing.howLapDone == 1) continue;
            leftMainLoop_[{standing.ID, standing.howLapDone}] = isSpliced(*race_.listVehicles[standing.ID]->Track);
        }
        return race_.finisherCount() == countOf(race_.posList);
    }

    int lapsByRoute() const {
        return static_cast<int>(std::ranges::count_if(leftMainLoop_, [](const auto& lap) { return lap.second; }));
    }
    int lapsByMainLoop() const { return countOf(leftMainLoop_) - lapsByRoute(); }

private:
    /// A detour only adds a point; a route takes the place of some.
    static bool isSpliced(const Path& own) {
        return own.checkpoints != own.checkpointsRef &&
               !std::ranges::all_of(own.checkpointsRef, [&](auto point) { return contains(own.checkpoints, point); });
    }

    void noteExplosion(int racer, const VehicleDamage& damage) {
        const LapCounterAndPosition::PosInfo& standing = race_.posList[racer];
        if (standing.IsRaceComplete) return;
        if (damage.lifePoints <= 0) {
            ++shotDown;
        } else {
            crashes.push_back({racer, standing.globalTime, damage.ImpactPosition});
        }
    }

    void noteChange(const PowerUpsSystem& system, int held) {
        const int racer = system.playerNumber();
        const int before = std::exchange(held_[racer], held);
        if (held != PowerUpId::kNone) {
            ++weapons[held].taken;
        } else if (before != PowerUpId::kNone && !system.vehicleInfo->b_IsRespawn &&
                   !race_.posList[racer].IsRaceComplete) {
            ++weapons[before].usedUp;
        }
    }

    void noteHit(WeaponHit hit) { weapons[hit.powerUp].add(hit); }

    const LapCounterAndPosition& race_;
    /// By racer.
    std::map<int, int> held_;
    /// By racer and lap.
    std::map<std::pair<int, int>, bool> leftMainLoop_;
};

}  // namespace tools
