#pragma once

#include "core/race/CanvasInGameUIRef.h"

// What the places in a player's lists of `CanvasInGameUIRef` stand for.
namespace QX::Generics {

enum class HudWidget { BoostBar, Flags, WrongWay };
enum class HudText { Lap, Position, Time };

/// Each is empty where the scene has no such piece for that player.
Ref<Widget> hudWidget(int player, HudWidget which);
Ref<SceneObject> hudObject(int player, HudWidget which);
Ref<CurrentText> hudText(int player, HudText which);

}  // namespace QX::Generics
