#pragma once

#include "core/Game.h"

/// The first finger or else the mouse, for handling things in the scene rather than in the interface.
struct ScenePointer {
    Vec2 position;  // screen pixels
    Vec2 delta;
    bool wentDown = false;
    bool wentUp = false;

    static ScenePointer now();
    /// The nearest collider under it is on `target` or below, and no part of the interface lies between.
    bool isOver(const SceneObject& target) const;
};
