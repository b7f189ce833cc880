#pragma once

#include "vehicles/aircraft/AirplaneController.h"

namespace QX::VYR {

/// Points the nose of a computer-flown aircraft along its flight and banks it into turns. Such an aircraft moves by
/// its velocity alone: with its throttle at idle, the controller takes no steering from the pilot.
class AutopilotAttitude : public VehicleComponent {
public:
    /// How fast the nose closes on the direction of flight, per second.
    float alignRate = 9;
    /// Degrees a second of turn that give the full bank.
    float fullBankTurnRate = 45;

protected:
    void onFirstRun() override;
    void onPhysicsStep() override;

private:
    float turnNose();

    Ref<AirplaneController> aircraft_;
};

}  // namespace QX::VYR
