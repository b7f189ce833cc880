#pragma once

#include "core/Game.h"

namespace QX::Generics {

class PathRef;

/// How the grid puts a vehicle on its slot.
template <class T>
class IVehicleStartLine {
public:
    virtual void InitVehiclePosition(Vec3 pos) = 0;
    /// The slot's offset from the path, which the vehicle keeps through the race.
    virtual void InitVehicleOffsetPosition(Vec3 pos) = 0;

protected:
    ~IVehicleStartLine() = default;
};

/// How the grid turns a vehicle to face the line.
template <class T>
class IGyroStartLine {
public:
    virtual void InitVehicleGyroPosition(Quat quaternion) = 0;

protected:
    ~IGyroStartLine() = default;
};

/// The start line and the grid behind it. Child 0 is the line; child 1 is the buffer zone, facing the way of the race.
class StartLine : public Component {
public:
    static inline Ref<StartLine> instance;

    Ref<PathRef> pathRef;
    Ref<SceneObject> Grp_StartLineColliders;
    /// The racers already fly during the countdown: these two say how far back the first row must be.
    float countdownDuration = 3;
    float vehicleDistanceEachSecond = 75;
    int HowManyVehicleByGridLine = 2;
    /// Each further row is this much nearer the line.
    float ForwardDistanceFromOtherOneVehicle = 50;
    /// Used in turn: x to the left, y down, z backwards, whichever way the track starts.
    std::vector<Vec3> listOffsetOnGrid;
    Vec3 origin;
    Vec3 origin2;

    /// Puts the vehicle whose root is `Grp_Vehicle` on a slot. Always true.
    bool ReturnGridPosition(int whichPosOnGrid, Ref<SceneObject> Grp_Vehicle);

    void checkData() const override;

private:
    void onCreate() override;
    float distanceBack(int slot) const;
};

}  // namespace QX::Generics
