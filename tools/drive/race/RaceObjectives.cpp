// What `fly` does in a race: it follows the player's own path, and spends each full gauge on a straight.

#include "race/laps/CheckEndOfTheRace.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tools/drive/pilot/TestPilot.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/input/InfoInputs.h"

namespace drive {
namespace {

using namespace QX::Generics;
using QX::VYR::AirplaneController;

class RaceObjectives : public Objectives {
public:
    bool isOver() const override { return !CheckEndOfTheRace::instance || CheckEndOfTheRace::instance->bEndRaceOnce; }

    std::optional<Vec3> aim(const AirplaneController& aircraft) override {
        const VehiclePathFollow& path = *aircraft.object().get<VehiclePathFollow>();
        if (!path.pathExist) return std::nullopt;
        return path.Track->pointAt(path.progressDistance + kLookAhead);
    }

    void operate(Hands& hands, const AirplaneController& aircraft) override {
        const VehiclePathFollow& path = *aircraft.object().get<VehiclePathFollow>();
        const VehicleBooster& booster = *aircraft.object().get<VehicleBooster>();
        if (!path.pathExist) return;
        const float bend = angleBetween(aircraft.heading(), path.Track->directionAt(path.progressDistance + kBoostRun));
        hands.holdButton(InputButton::kBooster, booster.b_Booster || (booster.BoostGauge == 1 && bend < kGentleBend));
    }

private:
    static constexpr float kLookAhead = 120;
    /// A straight is where the path turns less than this many degrees within the length of a boost.
    static constexpr float kGentleBend = 35;
    static constexpr float kBoostRun = 400;
};

const ObjectiveSource kRace([]() -> std::unique_ptr<Objectives> {
    return CheckEndOfTheRace::instance ? std::make_unique<RaceObjectives>() : nullptr;
});

}  // namespace
}  // namespace drive
