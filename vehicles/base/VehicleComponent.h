#pragma once

#include "core/idioms/Idioms.h"

namespace QX::Generics {

class VehicleAI;
class VehicleInfo;
class VehiclePrefabInit;

/// Base of a component that works for one vehicle, wherever it sits: what it asks before it does its work. A camera
/// rig or a screen is handed its vehicle; the vehicle's own parts find theirs (`VehicleComponent`).
class VehicleBoundComponent : public PairStepComponent {
public:
    Ref<VehiclePrefabInit> vehiclePrefabInit;
    Ref<VehicleInfo> vehicleInfo;
    /// Empty for a vehicle that only a player can fly.
    Ref<VehicleAI> vehicleAI;

    /// The per-frame guard: this component's init step and the vehicle's whole init list are done.
    bool isReady() const;
    /// The same, while the game is not paused.
    bool isRunning() const;

    int playerNumber() const;
    /// By its place in the roster, whoever flies it now: the test that gives it a player's tuning and sounds.
    bool isHuman() const;
    /// Its computer pilot is on: who flies it once the race is under way. True for a human's vehicle too, once the
    /// autopilot has taken over.
    bool isComputerFlown() const;
    /// The same test for the set-up, before the release switches the pilots on: a player takes its seat and its
    /// computer pilot is off. Unlike `isHuman`, false for every racer of a race without players.
    bool isPlayerFlown() const;

protected:
    /// Takes the three references from the vehicle that `part` belongs to.
    void joinVehicleOf(const SceneObject& part);
    /// What an init step returns when it has done all its work at once.
    bool finishInit();
};

/// Base of the components of a vehicle, on its body or below.
class VehicleComponent : public VehicleBoundComponent {
protected:
    /// Finds the three references. An override calls this first.
    void onCreate() override;
};

}  // namespace QX::Generics
