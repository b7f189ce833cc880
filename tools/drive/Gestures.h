#pragma once

#include "engine/input/InputEvent.h"
#include "tools/drive/Driver.h"

// What a player's hands do, as the platform's input events. Each runs frames until the game has seen the release.
namespace drive {

/// About as short as a person presses anything.
inline constexpr float kShortPress = 0.05F;

void pressKeys(Driver& driver, const std::vector<Key>& keys, float seconds = kShortPress);
void click(Driver& driver, Vec2 point);
void tap(Driver& driver, Vec2 point, float seconds = kShortPress);
/// Slides a finger from one point to the other, and holds it there for `seconds`.
void drag(Driver& driver, Vec2 from, Vec2 to, float seconds);
/// Plugs the pad in unless it is there already.
void connectPad(Driver& driver, int pad);
void pushPadAxis(Driver& driver, const PadAxisEvent& push, float seconds = kShortPress);
void setFocus(Driver& driver, bool focused);

}  // namespace drive
