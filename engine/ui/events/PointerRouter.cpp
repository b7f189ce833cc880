/*
 * Turns mouse and touch state into hover, press, drag and click calls on handler components. Mouse
 * and fingers go through the same steps, which work on a Track of what that pointer hovers, has
 * pressed and may drag. A press fills the track, a drag can take the pressed object out of it, and
 * a release empties it, so whether a click follows depends on what the earlier steps left there.
 */
#include "engine/ui/events/PointerRouter.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"

namespace engine {

namespace {

/// In canvas units: a thumb wobbles this much in a tap.
constexpr float kDragThreshold = 14;

template <class Handler>
void send(Ref<SceneObject> object, void (Handler::*method)(const Pointer&), const Pointer& pointer) {
    tellHandlers<Handler>(object, [&](Handler& handler) { (handler.*method)(pointer); });
}

Ref<SceneObject> interactableAt(Vec2 point) {
    const Ref<SceneObject> hit = objectAt(point);
    return hit && groupStateOf(*hit).interactable ? hit : nullptr;
}

}  // namespace

void PointerRouter::update() {
    updateMouse();
    turnWheel();
    for (const Touch& touch : input().touches()) updateFinger(touch);
}

void PointerRouter::updateMouse() {
    const Input& in = input();
    mouse_.pointer.delta = in.pointer() - mouse_.pointer.position;
    mouse_.pointer.position = in.pointer();
    // A still mouse without a button change skips the hit test, so hover is not refreshed when
    // objects move under it.
    if (mouse_.pointer.delta == Vec2(0) && !in.wentDown(Key::Mouse0) && !in.wentUp(Key::Mouse0)) return;

    const Ref<SceneObject> hit = interactableAt(in.pointer());
    hover(mouse_, hit);
    // The drag comes before the release, so the last movement is delivered before the end of the
    // drag. It also comes before the press, so movement up to the press does not drag the object
    // being pressed.
    drag(mouse_);
    if (in.wentDown(Key::Mouse0)) press(mouse_, hit);
    // This also runs on plain movement with the button up; the track is empty by then, and nothing
    // is sent.
    if (!in.isHeld(Key::Mouse0)) release(mouse_, hit);
}

void PointerRouter::updateFinger(const Touch& touch) {
    Track& track = fingers_[touch.finger];
    // The press position is carried over because the whole pointer is replaced, and the drag
    // threshold is measured from it.
    track.pointer = {touch.finger, touch.position, touch.delta, track.pointer.pressPosition};
    if (touch.phase == TouchPhase::Began) {
        const Ref<SceneObject> hit = interactableAt(touch.position);
        hover(track, hit);
        return press(track, hit);
    }
    drag(track);
    if (!touch.isOver()) return;
    // A touch that was cancelled rather than ended releases over nothing, so the pressed object
    // hears its up but no click.
    release(track, touch.phase == TouchPhase::Ended ? interactableAt(touch.position) : nullptr);
    hover(track, nullptr);
    // `track` refers into the map and is gone after this.
    fingers_.erase(touch.finger);
}

void PointerRouter::turnWheel() const {
    const Vec2 notches = input().scroll();
    if (notches == Vec2(0)) return;
    const Ref<SceneObject> view = nearestWith<ScrollView>(interactableAt(input().pointer()));
    if (view) view->get<ScrollView>()->turnWheel(notches.y - notches.x);
}

void PointerRouter::hover(Track& track, Ref<SceneObject> hit) {
    const Ref<SceneObject> target = nearestWith<PointerHandler>(hit);
    if (target == track.hovered) return;
    // The new target is stored before the exit is sent, so the track is already up to date when
    // handlers run.
    send(std::exchange(track.hovered, target), &PointerHandler::onPointerExit, track.pointer);
    send(target, &PointerHandler::onPointerEnter, track.pointer);
}

void PointerRouter::press(Track& track, Ref<SceneObject> hit) {
    track.pointer.pressPosition = track.pointer.position;
    track.pressed = nearestWith<PointerHandler>(hit);
    track.draggable = nearestWith<DragHandler>(hit);
    send(track.pressed, &PointerHandler::onPointerDown, track.pointer);
}

void PointerRouter::drag(Track& track) {
    if (!track.draggable || track.pointer.delta == Vec2(0)) return;
    if (!track.isDragging) {
        // An object that handles both presses and drags starts dragging on the first movement and
        // keeps its press. When the drag belongs to another object, such as a list around a
        // button, the pointer must first move 14 canvas units: 28 pixels at a scale factor of 2.
        // The press then ends with an up, and no click can follow.
        if (track.draggable != track.pressed) {
            const float moved = glm::distance(track.pointer.position, track.pointer.pressPosition);
            if (moved < kDragThreshold * Canvas::scaleFactor()) return;
            send(std::exchange(track.pressed, nullptr), &PointerHandler::onPointerUp, track.pointer);
        }
        track.isDragging = true;
        send(track.draggable, &DragHandler::onBeginDrag, track.pointer);
    }
    send(track.draggable, &DragHandler::onDrag, track.pointer);
}

void PointerRouter::release(Track& track, Ref<SceneObject> hit) {
    const Ref<SceneObject> pressed = std::exchange(track.pressed, nullptr);
    const Ref<SceneObject> draggable = std::exchange(track.draggable, nullptr);
    send(pressed, &PointerHandler::onPointerUp, track.pointer);
    if (std::exchange(track.isDragging, false)) send(draggable, &DragHandler::onEndDrag, track.pointer);
    // When both are empty they compare equal, and the send does nothing.
    if (pressed == nearestWith<PointerHandler>(hit)) send(pressed, &PointerHandler::onPointerClick, track.pointer);
}

}  // namespace engine
