#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// What holds for everything at and below an object. Groups inside one another add up.
struct GroupState {
    float alpha = 1;
    /// False makes the controls inert; they still cover what is under them.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocks = true;
    /// False keeps the keyboard and gamepad focus away, as a HUD must.
    bool focusable = true;

    bool isVisible() const { return alpha > 0.01F; }
};

/// Fades, or makes inert, a whole part of the interface.
class CanvasGroup : public Component, public GroupState {
public:
};

/// Invisible for an object that is not below a live canvas.
GroupState groupStateOf(const SceneObject& object);

}  // namespace engine
