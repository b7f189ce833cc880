/*
 * Flips a toggle and its marks, and keeps a group to one choice by turning the others off.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Register.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

REGISTER(Toggle) {
    BASE(Control);
    FIELDS(isOn, onMark, offMark, group, onValueChanged);
    METHODS(setOn, setOnSilently);
}

void Toggle::setOn(bool value) {
    if (value == isOn) return;
    setOnSilently(value);
    // `isOn` and the marks are already set here, and the others raise their events before this one
    // does.
    if (isOn) turnOthersOff();
    onValueChanged.raise(value);
}

void Toggle::setOnSilently(bool value) {
    isOn = value;
    show(onMark, isOn);
    show(offMark, !isOn);
}

void Toggle::turnOthersOff() {
    if (!group) return;
    for (const Ref<Toggle>& other : group->getAllInChildren<Toggle>(Search::All)) {
        if (other.get() != this && other->group == group) other->setOn(false);
    }
}

void Toggle::onSubmit() {
    eventSystem().clicked.raise(object());
    // In a group this is true every time, so clicking the chosen toggle changes nothing.
    setOn(!isOn || group);
}

}  // namespace engine
