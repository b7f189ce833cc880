#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Something on the screen that takes presses or drags.
struct VisibleControl {
    Ref<SceneObject> object;
    /// The first text inside it; may be empty.
    std::string label;
    /// Its middle, in pixels from the bottom left.
    Vec2 point;
    /// A press at `point` would go to something else.
    bool covered = false;
    bool interactable = true;
    /// It looks unavailable for now, though it is interactable: see `Control::holdBackWhile`.
    bool heldBack = false;
    bool selected = false;
};

/// What the player sees, in drawing order: for tools and tests. Texts come without their tags, and those behind an
/// opaque panel are left out.
std::vector<std::string> visibleTexts();
std::vector<VisibleControl> visibleControls();

}  // namespace engine
