/*
 * Collects the widgets to spin once, on the first run, and turns them a little each frame; widgets
 * added later stay still.
 */
#include "menus/effects/BackAnim.h"

#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

namespace {

constexpr float kFirstTurn = 10;

}  // namespace

REGISTER(BackAnim) {
    FIELDS(speed);
}

void BackAnim::onFirstRun() {
    for (const Ref<Widget>& rect : object().getAllInChildren<Widget>()) {
        if (&rect->object() == &object() || rect->object().name == "Grp") continue;
        rect->object().rotate({0, 0, kFirstTurn});
        rectList.push_back(rect);
    }
}

void BackAnim::onUpdate() {
    for (const Ref<Widget>& rect : rectList) {
        // Scaled by the frame time, so 30 degrees a second holds at any frame rate.
        if (rect) rect->object().rotate({0, 0, speed * deltaTime()});
    }
}

}  // namespace QX::Generics
