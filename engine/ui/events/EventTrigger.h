#pragma once

#include "engine/reflect/Call.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Element.h"

namespace engine {

/// Lets scene data wire the pointer and selection events of its rectangle.
class EventTrigger : public Element, public PointerHandler, public SelectionHandler {
public:
    SceneEvent<> entered, exited, pressed, released, clicked, selected, deselected;

    void onPointerEnter(const PointerEvent&) override { entered.raise(); }
    void onPointerExit(const PointerEvent&) override { exited.raise(); }
    void onPointerDown(const PointerEvent&) override { pressed.raise(); }
    void onPointerUp(const PointerEvent&) override { released.raise(); }
    void onPointerClick(const PointerEvent&) override { clicked.raise(); }
    void onSelect() override { selected.raise(); }
    void onDeselect() override { deselected.raise(); }
};

/// Lets scene data wire drags that begin in its rectangle. `dragged` carries the move in canvas units.
class DragTrigger : public Element, public DragHandler {
public:
    SceneEvent<> began, ended;
    SceneEvent<Vec2> dragged;

    void onBeginDrag(const PointerEvent&) override { began.raise(); }
    void onDrag(const PointerEvent& pointer) override;
    void onEndDrag(const PointerEvent&) override { ended.raise(); }
};

}  // namespace engine
