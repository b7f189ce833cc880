/*
 * Runs the screen transition around a page switch, in one of two ways. An animated entry is only
 * started here: Transition returns at once, and the rest follows from the calls to
 * TransitionPart1Ended, UnPauseAnimation and TransitionPart2Ended. An entry with lists stays
 * inside Transition until both parts have cleared their progress flags. Both ways use
 * currentTransition to find their entry, so it must not change before the canvas is hidden and the
 * player is made available again.
 */
#include "menus/transitions/TransitionManager.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "engine/anim/Animator.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(TransitionManager::Multimethods) {
    FIELDS(_Name, whichTransitionType, methodsListPart1, methodsListPart2, _animator,
           bPauseAnimatorUntilNewPageIsDisplayed);
}

REGISTER(TransitionManager) {
    FIELDS(listMultiMethods, objCanvasTransition);
    METHODS(TransitionPart1Ended, TransitionPart2Ended, UnPauseAnimation);
}

void TransitionManager::checkData() const {
    for (const Multimethods& transition : listMultiMethods) {
        const bool hasLists = !transition.methodsListPart1.empty() && !transition.methodsListPart2.empty();
        // The type decides which data is required: an animated entry passes with empty lists, and
        // any other needs both lists but no animator.
        if (transition.whichTransitionType == kAnimated ? static_cast<bool>(transition._animator) : hasLists) continue;
        throw DataError("a transition needs its animator, or both its lists");
    }
}

void TransitionManager::onCreate() {
    keepFirst(instance, *this);
}

void TransitionManager::onFirstRun() {
    for (const Multimethods& transition : listMultiMethods) {
        if (transition._animator) transition._animator->object().setActive(false);
    }
}

// b_IsAnimation must agree with the entry's type, because playAnimation dereferences an animator
// that checkData demands of animated entries only.
Routine TransitionManager::Transition(int selectedTransition, bool b_IsAnimation) {
    setPlayerAvailable(false);
    isTransitionPart1Progress = true;
    currentTransition = selectedTransition;
    show(objCanvasTransition, true);
    if (b_IsAnimation) {
        playAnimation();
    } else {
        co_await playLists();
    }
    logInfo("Transition Done");
}

void TransitionManager::playAnimation() {
    current()._animator->object().setActive(true);
    current()._animator->play("Base Layer.Transition");
}

Routine TransitionManager::playLists() {
    CallMethods_Pc::Call_A_Method_Only_Boolean(current().methodsListPart1);
    // The screen stays covered until the first part has ended and the page switch is over,
    // whichever comes last.
    co_await until([this] { return !isTransitionPart1Progress && !pageMachine().b_IsSwitchPageInProgress; });
    // Raised before the list runs, so that a step which ends the part at once is not overwritten
    // and waited for without end.
    isTransitionPart2Progress = true;
    CallMethods_Pc::Call_A_Method_Only_Boolean(current().methodsListPart2);
    co_await until([this] { return !isTransitionPart2Progress; });
    show(objCanvasTransition, false);
    setPlayerAvailable(true);
}

void TransitionManager::TransitionPart1Ended() {
    // Speed 0 freezes the animation on its covered frame until UnPauseAnimation sets it back to 1.
    if (current().bPauseAnimatorUntilNewPageIsDisplayed) current()._animator->speed = 0;
    isTransitionPart1Progress = false;
    isTransitionPart2Progress = true;
}

void TransitionManager::UnPauseAnimation() {
    if (current()._animator) current()._animator->speed = 1;
}

void TransitionManager::TransitionPart2Ended() {
    startRoutine(closeAnimation());
}

Routine TransitionManager::closeAnimation() {
    // Lets the caller finish its frame before the animator's object is switched off.
    co_await endOfFrame();
    isTransitionPart2Progress = false;
    show(objCanvasTransition, false);
    current()._animator->object().setActive(false);
    setPlayerAvailable(true);
}

}  // namespace QX::Generics
