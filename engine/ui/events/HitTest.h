#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Element;

/// The object of the topmost element that stops the pointer at that point of the screen.
Ref<SceneObject> objectAt(Vec2 screenPoint);
/// Whether the point is on the screen, and inside every mask above `object`.
bool isUnmasked(const SceneObject& object, Vec2 screenPoint);
/// Whether something else lies over its middle, or that is out of sight.
bool isCovered(const Element& element);

/// Calls `function` for each live component of `object` that implements `Handler`.
template <class Handler, class Function>
void tellHandlers(Ref<SceneObject> object, Function function) {
    if (!object) return;
    object->notify([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.isLive()) function(*handler);
    });
}

/// `object`, or the nearest above it, with a live component that implements `Handler`.
template <class Handler>
Ref<SceneObject> nearestWith(Ref<SceneObject> object) {
    bool found = false;
    tellHandlers<Handler>(object, [&](Handler&) { found = true; });
    return found || !object ? object : nearestWith<Handler>(object->parent());
}

}  // namespace engine
