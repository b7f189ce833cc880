#pragma once

#include "core/steps/MethodList.h"

namespace engine {
class RigidBody;
}

namespace QX::Generics {

/// On a vehicle's root: runs one list of steps when the game is paused, and another when it goes on.
class VehiclePrefabPause : public Component {
public:
    StepList PauseMethodsList;
    StepList UnPauseMethodsList;

    void Pause(int SelectedPause);
    void UnPause(int SelectedPause);

protected:
    void onFirstRun() override;
};

/// Steps for the pause lists, which freeze the body and give it back its motion.
class VehiclePrefabPauseAssistant : public Component {
public:
    Ref<RigidBody> vRb;
    bool remKinematicState = false;
    Vec3 remVelocity;

    bool PauseVehicle() { return true; }
    bool UnPauseVehicle() { return true; }
    bool PauseMovement();
    bool UnpauseMovement();

private:
    bool isFrozen_ = false;
};

}  // namespace QX::Generics
