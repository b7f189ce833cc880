#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
}

namespace QX::VYR {

/// What sets one aircraft apart from another: its looks, its voice and its handling.
struct AircraftType : Record {
    Asset<Template> model;
    Asset<AudioClip> engineSound;
    /// At cruise.
    float enginePitch = 1;

    /// Degrees a second as a turn begins, and once it has been held.
    float turnRate = 35;
    float heldTurnRate = 65;
    /// The same for the pitch, from level flight.
    float pitchRate = 40;
    float heldPitchRate = 60;
    float bank = 50;
    /// How fast the wings follow, per second.
    float rollRate = 5;
    /// The thrust is the same for all, so a lighter aircraft follows its nose more closely.
    float mass = 1;
    /// In a mission, as multiples of the trainer's: the throttle's range, and how fast the speed follows it.
    float topSpeed = 1;
    float throttleResponse = 1;
    /// Where the mission camera sits, in the body's space.
    Vec3 cameraOffset{0, 4.5F, 19};
};

}  // namespace QX::VYR
