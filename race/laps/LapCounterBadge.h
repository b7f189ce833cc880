#pragma once

#include "core/idioms/BoolStep.h"
#include "core/idioms/LayerSlots.h"

namespace QX::Generics {

class VehicleDamage;
class VehicleInfo;

/// Says what a collider of the start line is.
class LapCounterStartLine : public Component {
public:
    static constexpr int kLine = 0;
    static constexpr int kBufferZone = 1;

    int State = kLine;
};

/// Watches its vehicle cross the start line: forwards counts a lap, backwards destroys it. It sits on a child of the
/// vehicle's body, with +z the way of flight.
class LapCounterBadge : public PairStepComponent {
public:
    int vehicleID = 0;
    std::vector<LayerSlot> listLayersUsedBylayerMask;
    LayerMask layerMaskLapCounter;
    Ref<SceneObject> objStartLine;
    /// Faces the way of the race.
    Ref<SceneObject> objBufferOutOut;
    /// In the zone just before the line.
    bool bIsPlayerIntoBufferZone = false;
    /// The vehicle has just crossed the line, or is respawning.
    bool Lock = false;
    /// The last measure of `CheckWrongDirection`.
    float value = 0;
    SceneEvent<> DoSomethingAfterALap;
    /// How far ahead the wrong-way sign looks for the line.
    float distanceDetection = 250;
    /// Each one that crosses the line counts a lap.
    std::vector<Ref<SceneObject>> impactPosList;

    bool bInitLapCounterBadge();
    void VehicleRespawnPart1();
    void VehicleRespawnPart2();
    /// Sounds for a player's new lap, but not for the start or the finish.
    void PlayAudioAfterLap(int clipID) const;
    bool CheckWrongDirection(Ref<SceneObject> dir01 = nullptr, Ref<SceneObject> dir02 = nullptr);

private:
    void onUpdate() override;
    Routine initRoutine();
    Routine lockRoutine();
    Ref<SceneObject> wrongWaySign() const;
    void updateWrongWaySign();
    void rememberImpactPoints();
    void watchImpactPoint(SceneObject& point, Vec3 lastPosition);
    void crossLine(SceneObject& point, Vec3 where);

    Ref<VehicleDamage> vehicleDamage;
    Ref<VehicleInfo> vehicleInfo;
    std::vector<Vec3> lastPosList;
    /// Set after a jump, which must not be taken for a crossing.
    bool b_LastPosNull = true;
};

}  // namespace QX::Generics
