#pragma once

#include "engine/reflect/Call.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Element.h"

namespace engine {

/// Lets scene data wire the pointer and selection events of its rectangle.
class EventTrigger : public Element, public PointerHandler, public SelectionHandler {
public:
    SceneEvent<> entered, exited, pressed, released, clicked, selected, deselected;

    void onPointerEnter(const Pointer&) override { entered.raise(); }
    void onPointerExit(const Pointer&) override { exited.raise(); }
    void onPointerDown(const Pointer&) override { pressed.raise(); }
    void onPointerUp(const Pointer&) override { released.raise(); }
    void onPointerClick(const Pointer&) override { clicked.raise(); }
    void onSelect() override { selected.raise(); }
    void onDeselect() override { deselected.raise(); }
};

/// Lets scene data wire drags that begin in its rectangle. `dragged` carries the move in canvas units.
class DragTrigger : public Element, public DragHandler {
public:
    SceneEvent<> began, ended;
    SceneEvent<Vec2> dragged;

    void onBeginDrag(const Pointer&) override { began.raise(); }
    void onDrag(const Pointer& pointer) override;
    void onEndDrag(const Pointer&) override { ended.raise(); }
};

}  // namespace engine
