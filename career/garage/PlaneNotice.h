#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

/// Tells the player which type of plane a level demands. Children 3 and 4 of the panel's first child are the pictures
/// of a passenger plane and of a fighter jet.
void showPlaneNotice(SceneObject& panel, Text& text, int planeType);
