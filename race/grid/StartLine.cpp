/*
 * Puts a vehicle on the starting grid behind the first checkpoint. The first two checkpoints give
 * the direction of the track, the grid position gives a row and an offset within it, and the
 * result goes to the vehicle and its gyro through their interfaces. The answer is true even when
 * nothing was placed, so a missing path or an empty offset list leaves the vehicle where it is.
 */
#include "race/grid/StartLine.h"

#include "core/idioms/Singleton.h"
#include "race/path/PathRef.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

namespace {

/// A slot's y offset lowers it. Taking the axis from the side instead would turn it upwards, and the racers upside
/// down, on a track whose first stretch heads towards -x.
constexpr Vec3 kDown = -kUp;

}  // namespace

REGISTER(StartLine) {
    FIELDS(pathRef, Grp_StartLineColliders, countdownDuration, vehicleDistanceEachSecond, HowManyVehicleByGridLine,
           ForwardDistanceFromOtherOneVehicle, listOffsetOnGrid);
}

void StartLine::checkData() const {
    // distanceBack divides by this number.
    if (HowManyVehicleByGridLine < 1) throw DataError("a row of the grid holds at least one vehicle");
}

void StartLine::onCreate() {
    keepFirst(instance, *this);
}

bool StartLine::ReturnGridPosition(int whichPosOnGrid, Ref<SceneObject> Grp_Vehicle) {
    if (!pathRef) return true;
    origin = pathRef->Track->checkpoints.at(0)->position();
    origin2 = pathRef->Track->checkpoints.at(1)->position();
    if (listOffsetOnGrid.empty()) return true;

    const int slot = std::max(whichPosOnGrid, 0);
    // Offsets repeat when positions outnumber them: with 6 offsets, position 7 uses offset 1,
    // while its row still comes from 7.
    const Vec3 offset = listOffsetOnGrid[slot % countOf(listOffsetOnGrid)];
    const Vec3 forward = normalized(origin2 - origin);
    // For a track heading towards +z this points to -x, so a positive x offset moves the vehicle
    // that way.
    const Vec3 side = normalized(glm::cross(forward, kUp));

    const SceneObject& body = Grp_Vehicle->get<VehiclePrefabInit>()->vehicleInfo->object();
    const Ref<IVehicleStartLine<Vec3>> vehicle = body.get<IVehicleStartLine<Vec3>>();
    vehicle->InitVehiclePosition(origin - forward * (distanceBack(slot) + offset.z) + side * offset.x +
                                 kDown * offset.y);
    body.get<IGyroStartLine<Quat>>()->InitVehicleGyroPosition(lookRotation(-forward, kUp));
    vehicle->InitVehicleOffsetPosition({-offset.x, offset.y, 0});
    return true;
}

float StartLine::distanceBack(int slot) const {
    const int row = slot / HowManyVehicleByGridLine;
    // The first row stands back by the distance covered during the countdown. With 3 seconds at 50
    // each, 2 per row and a row distance of 10, slot 3 is in row 1 and stands 140 back. A negative
    // row distance places later rows farther back instead.
    return countdownDuration * vehicleDistanceEachSecond - ForwardDistanceFromOtherOneVehicle * static_cast<float>(row);
}

}  // namespace QX::Generics
