/*
 * Runs the pointers and then navigation in the Interface phase, and the focus keeper in the Settle
 * phase, after which a lost selection may have been replaced. All of them share the one selection
 * held here, which changes through `select`.
 */
#include "engine/ui/events/EventSystem.h"

#include <utility>

#include "engine/scene/Clock.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/FocusKeeper.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/events/Navigator.h"
#include "engine/ui/events/PointerRouter.h"
#include "engine/ui/events/Reach.h"

namespace engine {

EventSystem::EventSystem()
    : pointers_(std::make_unique<PointerRouter>()),
      navigator_(std::make_unique<Navigator>()),
      focusKeeper_(std::make_unique<FocusKeeper>()) {
    world().on(Phase::Interface).subscribe(*this, &EventSystem::dispatch);
    world().on(Phase::Settle).subscribe(*this, [this] { focusKeeper_->update(); });
}

// Defined here, where the classes that the header only declares are complete, as `unique_ptr`
// needs to delete them.
EventSystem::~EventSystem() = default;

void EventSystem::dispatch() {
    updateLayout();
    pointers_->update();
    navigator_->update();
}

Ref<Control> EventSystem::selectedControl() const {
    return selected_ ? selected_->get<Control>() : nullptr;
}

void EventSystem::select(Ref<SceneObject> object) {
    // Noted even when the selection stays the same, which restarts the keeper's wait.
    focusKeeper_->noteSelection(!object);
    if (object == selected_) return;
    tellHandlers<SelectionHandler>(std::exchange(selected_, object), [](auto& handler) { handler.onDeselect(); });
    // An `onDeselect` handler may itself select something else; that call has then told its own
    // object, and this one must stay silent.
    if (object == selected_) tellHandlers<SelectionHandler>(object, [](auto& handler) { handler.onSelect(); });
}

void EventSystem::submitSelection() {
    if (std::exchange(submittedFrame_, frameNumber()) == frameNumber()) return;
    const Ref<Control> control = selectedControl();
    if (control && isInReach(*control)) control->submit();
}

bool EventSystem::isUsingKeys() const {
    return navigator_->isUsingKeys();
}

}  // namespace engine
