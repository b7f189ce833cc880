/*
 * Passes each pointer or selection callback on as an event of its own and keeps no state between
 * them. The pointer's details are dropped, so listeners learn what happened but not where.
 */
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
    // Unlike `Control::submit`, this tests neither usability nor the frame.
    void onPointerClick(const Pointer&) override { clicked.raise(); }
    void onSelect() override { selected.raise(); }
    void onDeselect() override { deselected.raise(); }
};

}  // namespace engine
