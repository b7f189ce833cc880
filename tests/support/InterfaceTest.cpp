/*
 * Feeds input events to a canvas built from YAML and reads back its layout, selection and clicks.
 * Names of clicked objects gather in a list until a test takes them.
 */
#include "tests/support/InterfaceTest.h"

#include <utility>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"

// The text goes straight under `children:`, so its lines must carry their own indent.
void InterfaceTest::buildPage(const std::string& yaml) {
    SceneObject& canvas = build("- use: ui/canvas\n  children:\n" + yaml);
    eventSystem().clicked.subscribe(canvas, [this](Ref<SceneObject> object) { clicks_.push_back(object->name); });
    frames();
}

Bounds2 InterfaceTest::boxOf(const std::string& path) {
    updateLayout();
    const SceneObject& object = widget(path);
    const Bounds2 local = object.get<Widget>()->bounds();
    return {object.toWorld({local.min, 0}), object.toWorld({local.max, 0})};
}

std::string InterfaceTest::selectedName() {
    return eventSystem().selected() ? eventSystem().selected()->name : "";
}

void InterfaceTest::press(Key key) {
    // Down and up are posted in separate frames, so that the interface meets both states of the
    // key.
    for (const bool down : {true, false}) {
        input().post(KeyEvent{key, down});
        frames();
    }
}

void InterfaceTest::click(Vec2 point) {
    // The pointer is moved first, so that the press falls on the point.
    input().post(PointerEvent{point});
    press(Key::Mouse0);
}

void InterfaceTest::touch(int finger, TouchPhase phase, Vec2 point) {
    input().post(TouchEvent{finger, phase, point});
    frames();
}

std::string InterfaceTest::takeClicks() {
    return join(std::exchange(clicks_, {}), " ");
}
