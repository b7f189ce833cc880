/*
 * Carries out the steps that entering and leaving a page have in common: raising the progress
 * flags, marking the old page, covering the screen, running a custom event and revealing the new
 * page. rememberDisabledMenu hands the old page from markOutgoing to reveal, which clears it, so
 * marking has to come before the reveal that should take the page away. bIsAnimatorInProgress goes
 * from coverWith to reveal in the same way, and endSwitch lowers it.
 */
#include "menus/pages/PageSwitcher.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Progress.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/pages/Pages.h"
#include "menus/transitions/TransitionManager.h"

namespace QX::Generics {

namespace {

void setOpacity(Ref<SceneObject> page, float alpha) {
    if (page) page->get<CanvasGroup>()->alpha = alpha;
}

}  // namespace

REGISTER(PageOperation) {
    FIELDS(_Obj, _Value, isTransitionAvailable, b_EnableFade, _FadeValue, _Volume, _MyEvent);
}

REGISTER(PageSwitcher) {
    METHODS(DisableCurrentMenu);
}

void PageSwitcher::beginSwitch() {
    InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress = true;
    // The two flags end at different times: reveal lowers this one as soon as the new page is
    // active, while the one above stays up until the whole switch is over.
    pageMachine().b_IsSwitchPageInProgress = true;
}

Routine PageSwitcher::endSwitch() {
    co_await until([] { return InfoPlayerQX::instance->b_IsAvailableToDoSomething; });
    InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress = false;
    bIsAnimatorInProgress = false;
}

void PageSwitcher::DisableCurrentMenu() {
    markOutgoing(currentPage());
}

void PageSwitcher::markOutgoing(int page) {
    CanvasGroup& group = pageGroup(page);
    // The old page stops reacting but stays opaque, so it can remain in view until reveal hides
    // it.
    group.blocks = group.interactable = false;
    group.alpha = 1;
    rememberDisabledMenu = group.object();
}

Routine PageSwitcher::coverWith(int transition) {
    TransitionManager& manager = *TransitionManager::instance;
    if (manager.isAnimated(transition)) bIsAnimatorInProgress = true;
    // The transition is started rather than awaited, since the page change must happen in its
    // middle: this routine goes on after the first part, and the second part runs on its own.
    startRoutine(manager.Transition(transition, manager.isAnimated(transition)));
    co_await until([&] { return !manager.isTransitionPart1Progress; });
}

Routine PageSwitcher::raiseCustomEvent(const SceneEvent<>* event) {
    // The custom part must begin before the event is raised. A handler such as DisableListObj ends
    // it within the same call, and if it began afterwards the loop below would wait forever.
    beginPageCustomPart();
    event->raise();
    while (isInPageCustomPart()) co_await nextFrame();
}

Routine PageSwitcher::reveal(Ref<SceneObject> page, bool fade, float duration) {
    const Ref<SceneObject> outgoing = rememberDisabledMenu;
    CanvasGroup& group = *page->get<CanvasGroup>();
    isOperationFinished = false;
    page->setActive(true);
    group.blocks = true;
    // With an outgoing page the new one is opaque from the start, and the old one fades away in
    // front of it. Without one it starts invisible.
    group.alpha = outgoing ? 1 : 0;
    pageMachine().b_IsSwitchPageInProgress = false;

    // A page that is opened while it is on screen must stay there.
    if (outgoing != page) {
        if (fade && outgoing) pageMachine().bringToFront(*outgoing);
        // Only one page changes its opacity. At a progress of 0.25 an outgoing page is at 0.75 and
        // the new one stays at 1; with no outgoing page the new one is at 0.25.
        if (fade) co_await blend(outgoing, outgoing ? nullptr : page, duration);
        show(outgoing, false);
    }
    if (outgoing) pageMachine().bringToFront(*page);
    rememberDisabledMenu = nullptr;
    group.interactable = true;
    // An animated transition goes on only now, when the new page is in place.
    if (TransitionManager::instance && bIsAnimatorInProgress) TransitionManager::instance->UnPauseAnimation();
    isOperationFinished = true;
}

Routine PageSwitcher::blend(Ref<SceneObject> from, Ref<SceneObject> to, float duration) {
    // Both pages are captured by value, because the returned routine calls this function after
    // blend itself has returned.
    return over(duration, [from, to](float progress) {
        setOpacity(from, 1 - progress);
        setOpacity(to, progress);
    });
}

}  // namespace QX::Generics
