#pragma once

#include "engine/scene/SceneObject.h"

// Which controls keys and gamepads can get at.
namespace engine {

class Control;

/// Whether it is drawn under an open modal `FocusScope`.
bool isUnderModal(const SceneObject& object);
/// Usable, visible and not covered. One that is only scrolled out of view counts as in reach.
bool isInReach(const Control& control);
/// In reach, and allowed to take the focus.
bool canTakeFocus(const Control& control);
/// The control that should have the focus when none has, among those inside `scope` if that is given.
Ref<Control> firstControl(Ref<SceneObject> scope = nullptr);
/// Where a step of navigation leads; empty at the edge.
Ref<Control> neighbourOf(const Control& control, Vec2 direction);

}  // namespace engine
