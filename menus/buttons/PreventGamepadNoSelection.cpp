/*
 * Gives the selection back to players who steer without a pointer. Each frame on a desktop it
 * looks for a push on either navigation axis while nothing is selected, and then selects the first
 * button that can take the focus.
 */
#include "menus/buttons/PreventGamepadNoSelection.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "core/records/GlobalDatas.h"
#include "core/startup/IntroInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Reach.h"

namespace QX::Generics {

namespace {

constexpr float kPush = 0.4F;

bool isPushed(const std::string& axis) {
    // Either direction counts: -0.5 is a push, while 0.3 is too weak.
    return std::abs(input().axis(axis)) >= kPush;
}

}  // namespace

REGISTER(PreventGamepadNoSelection) {
    METHODS(MPreventGamepadNoSelection);
}

void PreventGamepadNoSelection::onCreate() {
    keepOnly(instance, *this);
}

void PreventGamepadNoSelection::onFirstRun() {
    // The names are copied once. Axes given to the event system later do not reach this component.
    HorizontalAxis = eventSystem().horizontalAxis;
    VerticalAxis = eventSystem().verticalAxis;
}

void PreventGamepadNoSelection::onUpdate() {
    const Ref<IntroInfo> intro = IntroInfo::instance;
    // Without an `IntroInfo` the platform is unknown and nothing is done.
    if (intro && intro->globalDatas->selectedPlatform == GlobalDatas::kDesktop) MPreventGamepadNoSelection();
}

void PreventGamepadNoSelection::MPreventGamepadNoSelection() {
    if (!isGateOpen() || eventSystem().selected() || !(isPushed(HorizontalAxis) || isPushed(VerticalAxis))) return;
    if (const Ref<SceneObject> button = findAButton()) eventSystem().select(button);
}

// Steering in a race must not select the pause button, which the boost key would then press.
Ref<SceneObject> PreventGamepadNoSelection::findAButton() const {
    for (Control* control : LiveList<Control>::all()) {
        // The first fit in the order of the live list wins, not the nearest or topmost button.
        if (dynamic_cast<Button*>(control) && canTakeFocus(*control)) return control->object();
    }
    return nullptr;
}

}  // namespace QX::Generics
