/*
 * Fits an aircraft out from its type: model, engine sound, camera offset and handling. This
 * happens once on creation and again if the race's vehicle row names another type, so fit must be
 * repeatable.
 */
#include "vehicles/aircraft/AircraftOutfit.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::VYR {

REGISTER(AircraftOutfit) {
    FIELDS(type);
    METHODS(takeTypeOfVehicleID);
}

void AircraftOutfit::onCreate() {
    VehicleComponent::onCreate();
    fit();
}

bool AircraftOutfit::takeTypeOfVehicleID() {
    const auto* row = vehiclePrefabInit->vehicleRow();
    // Without a row, or with no type in it, the present type stays. An equal type is skipped
    // because onCreate has already fitted it.
    if (row && row->type && row->type != type) {
        type = row->type;
        fit();
    }
    return true;
}

void AircraftOutfit::fit() {
    AirplaneController& aircraft = *object().get<AirplaneController>();
    // A second fit would otherwise leave two models under the wings.
    if (model_) model_->destroy();
    model_ = instantiate(type->model, {.parent = aircraft.Grp_MoveWithWings});
    aircraft.aSourceEngineSound->clip = type->engineSound;
    aircraft.aSourceEngineSound->pitch = type->enginePitch;
    // The type gives the pitch at cruise, and the controller adds its offset again in flight: 1 is
    // stored as 0.7.
    aircraft.enginePitch = type->enginePitch - AirplaneController::kCruisePitchOffset;
    aircraft.followTransposerOffset = type->cameraOffset;
    tuneHandling(aircraft);
}

void AircraftOutfit::tuneHandling(AirplaneController& aircraft) const {
    aircraft.gyroYRotSpeed = aircraft.refgyroYRotSpeed = type->turnRate * kPhysicsStep;
    aircraft.gyroYExtraRot = (type->heldTurnRate - type->turnRate) * kPhysicsStep;
    // steerPitch doubles the rate and takes it as a share of the way to pitchMax: 40 / (2 * 85) =
    // 0.235 gives 0.47 of 85 degrees, or 40 degrees a second from level.
    aircraft.gyroXRotSpeed = aircraft.refgyroXRotSpeed = type->pitchRate / (2 * aircraft.pitchMax);
    aircraft.gyroXExtraRot = (type->heldPitchRate - type->pitchRate) / (2 * aircraft.pitchMax);
    aircraft.FakeRot_Left = {0, 0, -type->bank};
    aircraft.FakeRot_Right = {0, 0, type->bank};
    aircraft.refSmoothLR = type->rollRate;
    aircraft.rb->mass = type->mass;
}

}  // namespace QX::VYR
