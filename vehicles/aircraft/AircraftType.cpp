/*
 * Registers the fields of AircraftType, the record from which AircraftOutfit fits out an aircraft.
 */
#include "vehicles/aircraft/AircraftType.h"

#include "engine/audio/AudioClip.h"

namespace QX::VYR {

REGISTER(AircraftType) {
    FIELDS(model, engineSound, enginePitch, turnRate, heldTurnRate, pitchRate, heldPitchRate, bank, rollRate, mass,
           topSpeed, throttleResponse, cameraOffset);
}

}  // namespace QX::VYR
