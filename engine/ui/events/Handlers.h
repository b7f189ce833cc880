#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The mouse or one finger. Points are in pixels from the bottom left.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

// A live component hears events by implementing these. An event goes to the element under the pointer or, when its
// object has no handler of that kind, to the nearest object above that has.

class PointerHandler {
public:
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
    virtual void onPointerDown(const Pointer&) {}
    /// Follows every down, wherever the pointer is by then.
    virtual void onPointerUp(const Pointer&) {}
    /// Follows the up when it is over the same object, and no drag took the press away.
    virtual void onPointerClick(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void onBeginDrag(const Pointer&) {}
    virtual void onDrag(const Pointer&) {}
    virtual void onEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Heard by the selected object alone.
class SelectionHandler {
public:
    virtual void onSelect() {}
    virtual void onDeselect() {}

protected:
    ~SelectionHandler() = default;
};

}  // namespace engine
