/*
 * Finds the object that a pointer at a point of the screen would reach, by scanning the live
 * elements and keeping the one drawn last. The cover test runs the same scan at an element's
 * middle, so both agree on what lies on top.
 */
#include "engine/ui/events/HitTest.h"

#include "engine/platform/Device.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/Element.h"

namespace engine {

Ref<SceneObject> objectAt(Vec2 screenPoint) {
    Ref<SceneObject> top;
    for (const Element* element : LiveList<Element>::all()) {
        if (!element->stopsPointer() || !element->contains(screenPoint)) continue;
        SceneObject& object = element->object();
        // The order is compared before groups and masks are looked up, which spares that work for
        // elements that could not become the top.
        if (object.isDoomed() || (top && !isDrawnBefore(*top, object))) continue;
        const GroupState state = groupStateOf(object);
        if (state.isVisible() && state.blocks && isUnmasked(object, screenPoint)) top = object;
    }
    return top;
}

bool isUnmasked(const SceneObject& object, Vec2 screenPoint) {
    for (Ref<SceneObject> level = object.parent(); level; level = level->parent()) {
        const Ref<Mask> mask = level->get<Mask>();
        if (mask && mask->isLive() && !mask->contains(screenPoint)) return false;
    }
    return Bounds2{{}, device().screenSize}.contains(screenPoint);
}

bool isCovered(const Element& element) {
    const Ref<SceneObject> top = objectAt(element.screenBounds().centre());
    // A hit on something inside the element, such as a button's label, is no cover.
    return !top || !top->isInside(element.object());
}

}  // namespace engine
