/*
 * Gives a newly opened scope its first selection, and replaces a selection that keys can no longer
 * reach. `update` works in a fixed order: a handed-back selection first, then the opening scopes,
 * then the replacement, so each step sees what the one before has selected. Each `select` reports
 * back through `noteSelection`, which restarts the wait.
 */
#include "engine/ui/events/FocusKeeper.h"

#include <utility>

#include "engine/scene/Clock.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/FocusScope.h"
#include "engine/ui/events/Reach.h"

namespace engine {

namespace {

/// A control that is sliding in, or behind a passing wipe, keeps the focus for this long.
constexpr float kPatienceSeconds = 0.4F;
/// A selection that was cleared on purpose, as between two pages, stays so for this long.
constexpr float kClearedSeconds = 1.5F;

bool isShown(Ref<SceneObject> object) {
    return object && object->isActiveInHierarchy();
}

Ref<Control> preferredControl(const FocusScope& scope) {
    return isShown(scope.first) ? scope.first->get<Control>() : nullptr;
}

Ref<Control> replacement() {
    for (const FocusScope* scope : LiveList<FocusScope>::all()) {
        const Ref<Control> preferred = preferredControl(*scope);
        // The first scope in the list whose preferred control can take the focus wins, before any
        // search for another control.
        if (preferred && canTakeFocus(*preferred)) return preferred;
    }
    return firstControl();
}

}  // namespace

void FocusKeeper::handBack(Ref<SceneObject> earlier) {
    // The first object handed back is kept while it is shown; a later one replaces it only if it
    // is hidden or empty.
    if (!isShown(handedBack_)) handedBack_ = earlier;
}

void FocusKeeper::noteSelection(bool cleared) {
    wasCleared_ = cleared;
    secondsOutOfReach_ = 0;
}

void FocusKeeper::update() {
    // Taken out whether or not it is used, so it has one chance, and loses it to a selection that
    // is shown.
    const Ref<SceneObject> earlier = std::exchange(handedBack_, nullptr);
    if (isShown(earlier) && !isShown(eventSystem().selected())) eventSystem().select(earlier);

    // By index: selecting runs game code, which may open or close scopes.
    const std::vector<FocusScope*>& scopes = LiveList<FocusScope>::all();
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        FocusScope& scope = *scopes[i];
        // A scope that fails, being under a modal or without a control to select, stays opening
        // and is tried again at the next update.
        if (scope.isOpening_ && tryOpening(scope)) scope.isOpening_ = false;
    }
    if (eventSystem().isUsingKeys() && eventSystem().sendNavigationEvents) replaceLostSelection();
}

bool FocusKeeper::tryOpening(FocusScope& scope) {
    if (isUnderModal(scope.object())) return false;
    const Ref<SceneObject> selected = eventSystem().selected();
    if (isShown(selected) && selected->isInside(scope.object()) && selected != scope.earlier_) return true;
    if (isShown(selected) && !selected->isInside(scope.object())) scope.earlier_ = selected;

    updateLayout();
    Ref<Control> first = preferredControl(scope);
    // The scope's own choice is passed over while it is not `interactable`.
    if (!first || !first->interactable) first = firstControl(scope.object());
    if (first) first->select();
    return static_cast<bool>(first);
}

void FocusKeeper::replaceLostSelection() {
    const Ref<Control> current = eventSystem().selectedControl();
    if (current && isInReach(*current)) {
        secondsOutOfReach_ = 0;
        return;
    }
    const Ref<Control> next = replacement();
    // With nothing to move to, the wait does not advance and the selection is left as it is.
    if (!next) return;
    secondsOutOfReach_ += realDeltaTime();
    if (secondsOutOfReach_ >= patienceWith(current)) next->select();
}

float FocusKeeper::patienceWith(Ref<Control> current) const {
    if (wasCleared_) return kClearedSeconds;
    // A live, interactable control that is merely out of reach gets 0.4 s; one that is gone or
    // switched off is replaced in the same update.
    return current && current->isLive() && current->interactable ? kPatienceSeconds : 0;
}

}  // namespace engine
