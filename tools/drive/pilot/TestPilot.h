#pragma once

#include "tools/drive/pilot/Hands.h"
#include "tools/drive/pilot/Objectives.h"

namespace drive {

class ScriptLine;

/// The stick that brings the aircraft's flight, rather than just its nose, onto `aim`. Right and climb are positive.
Vec2 stickTowards(const QX::VYR::AirplaneController& aircraft, Vec3 aim);

/// Flies every player until the objectives are over. False when they are not after `seconds`.
bool flyObjectives(Driver& driver, Objectives& objectives, InputDevice device, float seconds);
/// Reads an optional "with keys", "with pad" or "with touch".
InputDevice takeDevice(ScriptLine& line, InputDevice fallback);

}  // namespace drive
