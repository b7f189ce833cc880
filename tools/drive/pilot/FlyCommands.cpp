// The lines that hand the controls to the test pilot.

#include "tools/drive/Script.h"
#include "tools/drive/pilot/TestPilot.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehicleInfo.h"

namespace drive {
namespace {

// Limits a `fly` line that names no seconds of its own.
constexpr float kLongestFlight = 600;
constexpr float kLongestLeg = 120;
constexpr float kLongestWaitForScene = 30;

/// One point, which is reached by passing close to it. A crash on the way ends the flight too.
class Waypoint : public Objectives {
public:
    explicit Waypoint(Vec3 point) : point_(point) {}

    bool isOver() const override { return isOver_; }

    // Arrival is tested only here, so `isOver` changes only through calls to `aim`. Once true it
    // stays true, even if the aircraft flies on past the point.
    std::optional<Vec3> aim(const QX::VYR::AirplaneController& aircraft) override {
        const bool hasCrashed = !aircraft.Grp_MoveWithWings->isActive();
        isOver_ = isOver_ || hasCrashed || glm::distance(aircraft.object().position(), point_) < kReach;
        return point_;
    }

private:
    // The distance has to be less than this, in the units of the scene's positions.
    static constexpr float kReach = 12;

    Vec3 point_;
    bool isOver_ = false;
};

/// Follows the objectives and presses no button: no boost, and no weapon.
class SteeringOnly : public Objectives {
public:
    // Takes over the objectives it wraps. Only `isOver` and `aim` are passed on, so whatever else
    // the base class offers keeps its default, and a wish for a button in the wrapped objectives
    // goes unheard.
    explicit SteeringOnly(std::unique_ptr<Objectives> objectives) : objectives_(std::move(objectives)) {}

    bool isOver() const override { return objectives_->isOver(); }
    std::optional<Vec3> aim(const QX::VYR::AirplaneController& aircraft) override { return objectives_->aim(aircraft); }

private:
    std::unique_ptr<Objectives> objectives_;
};

void fly(Driver& driver, ScriptLine& line) {
    const bool onlySteers = line.accept("steering only");
    // The device may stand before or after the seconds. In "fly 12 with pad" the first look finds
    // nothing and falls back to the keyboard, then the second takes the pad; in "fly with pad 12"
    // the second falls back to the first.
    const InputDevice first = takeDevice(line, InputDevice::Keyboard);
    const std::optional<float> seconds = line.isAtEnd() ? std::nullopt : std::optional(line.number());
    const InputDevice device = takeDevice(line, first);

    std::unique_ptr<Objectives> objectives;
    // The test keeps what it finds, so `objectives` is filled as soon as the wait succeeds.
    const auto isFlyable = [&] { return (objectives = ObjectiveSource::find()) != nullptr; };
    if (!driver.runUntil(isFlyable, kLongestWaitForScene)) throw Failure("there is no mission or race to fly");
    if (onlySteers) objectives = std::make_unique<SteeringOnly>(std::move(objectives));
    const bool ended = flyObjectives(driver, *objectives, device, seconds.value_or(kLongestFlight));
    // With seconds given, time running out is the expected end. Only a flight without a limit of
    // its own has to finish its objectives.
    if (!ended && !seconds) throw Failure(fmt::format("still flying after {} s", kLongestFlight));
}

void flyTo(Driver& driver, ScriptLine& line) {
    // Braces evaluate from left to right, so the three numbers are read as X, Y and Z.
    Waypoint waypoint({line.number(), line.number(), line.number()});
    const InputDevice device = takeDevice(line, InputDevice::Keyboard);
    if (!flyObjectives(driver, waypoint, device, kLongestLeg)) throw Failure("the point was never reached");
}

const Command kFly("fly", "[steering only] [S] [with keys|pad|touch]", fly);
const Command kFlyTo("fly to", "X Y Z [with keys|pad|touch]", flyTo);

}  // namespace

// Gives the fallback when none of the three phrases comes next, which lets callers chain two looks
// at the same line.
InputDevice takeDevice(ScriptLine& line, InputDevice fallback) {
    if (line.accept("with keys")) return InputDevice::Keyboard;
    if (line.accept("with pad")) return InputDevice::Gamepad;
    return line.accept("with touch") ? InputDevice::Touch : fallback;
}

}  // namespace drive
