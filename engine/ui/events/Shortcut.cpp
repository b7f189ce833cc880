/*
 * Finds the control that a key press or an action would submit now. The live list holds the
 * enabled shortcuts, and both queries pass their own test to one search, which keeps the control
 * drawn last among those in reach.
 */
#include "engine/ui/events/Shortcut.h"

#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/Reach.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {

namespace {

constexpr std::array kPauseKeys{Key::Escape, Key::P, padKey(kAnyPad, PadButton::Start)};

bool anyWentDown(std::span<const Key> keys) {
    return std::ranges::any_of(keys, [](Key key) { return input().wentDown(key); });
}

}  // namespace

REGISTER_ENUM(Shortcut::Action, none, back, pause);

REGISTER(Shortcut) {
    FIELDS(action, keys);
}

void Shortcut::checkData() const {
    // `topmost` uses the control without testing for it, and depends on this rule.
    if (!object().get<Control>()) throw DataError("a Shortcut needs a Button or a Toggle on its object");
}

void Shortcut::onEnable() {
    LiveList<Shortcut>::enter(*this);
}

void Shortcut::onDisable() {
    LiveList<Shortcut>::leave(*this);
}

bool Shortcut::wentDown() const {
    // The listed keys work with each action, even `none`; the action adds its own to them.
    return anyWentDown(keys) || (action == Action::back && input().axisWentDown("Cancel")) ||
           (action == Action::pause && anyWentDown(kPauseKeys));
}

template <class Test>
Ref<Control> Shortcut::topmost(Test test) {
    Ref<Control> top;
    for (const Shortcut* shortcut : LiveList<Shortcut>::all()) {
        if (!test(*shortcut)) continue;
        const Ref<Control> control = shortcut->object().get<Control>();
        // When a page and a dialog above it both have a back button in reach, the dialog's is
        // drawn later and wins.
        if (isInReach(*control) && (!top || isDrawnBefore(top->object(), control->object()))) top = control;
    }
    return top;
}

Ref<Control> Shortcut::pressedControl() {
    return topmost([](const Shortcut& shortcut) { return shortcut.wentDown(); });
}

Ref<Control> Shortcut::controlFor(Action action) {
    return topmost([action](const Shortcut& shortcut) { return shortcut.action == action; });
}

}  // namespace engine
