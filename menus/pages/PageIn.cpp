/*
 * Plays a page's entry sequence, a list of operations set in data that together switch from one
 * page to another. DisplayNewPage starts the routine, which hands its entries to perform one by
 * one; operations that take time are awaited there, and the rest go to performAtOnce. The
 * machine's current page number changes only after the last entry, just before the switch is
 * closed. Cross-fades can also be started on their own, and report their end through
 * isOperationFinished.
 */
#include "menus/pages/PageIn.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "core/records/GlobalDatas.h"
#include "core/steps/SceneInitManager.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/pages/PageInit.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

constexpr float kTrialInitSeconds = 2;

}  // namespace

REGISTER_ENUM(PageIn::Operation, show, markOutgoing, transition, event, initialise, select, sound, nothing, markPage,
              setInteractable, crossFade);

REGISTER(PageIn::sequenceNewEntry) {
    BASE(PageOperation);
    FIELDS(_whichOperation, _Value2, b_InteractableState);
}

REGISTER(PageIn::displaynewCanvasSequenceClass) {
    FIELDS(_SeqName, _NewEntry);
}

REGISTER(PageIn) {
    BASE(PageSwitcher);
    FIELDS(listdisplaynewCanvasSequence, b_SpecialPage);
    METHODS(DisplayNewPage, DisablePageWithItsNumber, EnableGameObject, DisableGameObject, InitMenu, InitMenu2);
    METHODS_WITH_LIST(SetCanvasInteractable, PagesCrossFade);
    MARK_ARGUMENTS(kPageNumber, DisablePageWithItsNumber, SetCanvasInteractable, PagesCrossFade);
}

void PageIn::Opening::read(const Node& node, const ReadContext&) {
    // A plain 3 sets the page and leaves whichSequence at its default of 0, while [3, 1] sets
    // both.
    if (node.isScalar()) {
        whichPage = node.whole();
        return;
    }
    if (node.list().size() != 2) node.fail("expected a page, or [page, sequence]");
    *this = {node.list()[0].whole(), node.list()[1].whole()};
}

void PageIn::checkData() const {
    if (listdisplaynewCanvasSequence.empty()) throw DataError("a page needs an entry sequence");
    for (const auto& sequence : listdisplaynewCanvasSequence) {
        for (const sequenceNewEntry& entry : sequence._NewEntry) checkEntry(entry);
    }
}

void PageIn::checkEntry(const sequenceNewEntry& entry) const {
    using enum Operation;
    const Operation operation = entry._whichOperation;
    // The number is checked only where the transition is enabled, so a disabled entry may hold any
    // value.
    if (operation == transition && entry.isTransitionAvailable) checkTransitionNumber(*this, entry._Value);
    if (operation == markPage || operation == setInteractable || operation == Operation::crossFade) {
        checkPageNumber(*this, entry._Value);
    }
    // A cross-fade names two pages, _Value to leave and _Value2 to enter, so both numbers are
    // checked.
    if (operation == Operation::crossFade) checkPageNumber(*this, entry._Value2);
    checkPageCalls(*this, entry._MyEvent.calls());
}

void PageIn::DisplayNewPage(Opening opening) {
    if (!isMusicFading()) startRoutine(IDisplayNewPage(opening.whichPage, opening.whichSequence));
}

Routine PageIn::IDisplayNewPage(int whichPage, int whichSequence) {
    beginSwitch();
    // Clears the selection so that no button of the outgoing page stays selected while the
    // sequence runs.
    eventSystem().select(nullptr);
    for (const sequenceNewEntry& entry : listdisplaynewCanvasSequence.at(whichSequence)._NewEntry) {
        // The routine gets a pointer into the component's own list, so that list must not change
        // while a sequence is playing.
        co_await perform(&entry);
        // Even an operation that is done at once takes a frame, so a sequence of five entries
        // lasts at least five frames.
        co_await nextFrame();
    }
    CanvasMainMenuManager& machine = pageMachine();
    // After ordinary page 3 and then special page 7, the slot still holds 3, so coming back leads
    // to 3.
    if (!b_SpecialPage) machine.ComeBackFromPageList[CanvasMainMenuManager::kGeneralSlot].comeBackToPage = whichPage;
    // Until this line the operations of the sequence still find the outgoing page's number here.
    machine.currentSelectedPage = whichPage;
    co_await endSwitch();
    logInfo("Process Ended");
}

Routine PageIn::perform(const sequenceNewEntry* entry) {
    // A scene without a SceneInitManager plays no transitions, whatever the entry says.
    const bool allowsTransition = SceneInitManager::instance && SceneInitManager::instance->bAllowTransition;
    switch (entry->_whichOperation) {
        case Operation::show:
            co_return co_await showPage(entry->b_EnableFade, entry->_FadeValue);
        case Operation::transition:
            if (entry->isTransitionAvailable && allowsTransition) co_await coverWith(entry->_Value);
            co_return;
        case Operation::event:
            if (entry->isTransitionAvailable) co_await raiseCustomEvent(&entry->_MyEvent);
            co_return;
        case Operation::initialise:
            // Initialises this holder's own page again, and the sequence waits until that is done.
            co_return co_await object().get<PageInit>()->IPageInit();
        case Operation::crossFade:
            co_return co_await crossFade(entry->_Value, entry->_Value2, entry->_FadeValue);
        default:
            performAtOnce(*entry);
    }
}

void PageIn::performAtOnce(const sequenceNewEntry& entry) {
    switch (entry._whichOperation) {
        case Operation::markOutgoing:
            return DisableCurrentMenu();
        case Operation::markPage:
            return DisablePageWithItsNumber(entry._Value);
        case Operation::setInteractable:
            return SetCanvasInteractable(entry._Value, entry.b_InteractableState);
        case Operation::sound:
            return playSfx(entry._Value, entry._Volume);
        case Operation::select:
            // When selection is not allowed, the cleared selection from the start of the switch is
            // left alone.
            if (GlobalDatas::returnPageInSetSelectedButtonAllowed()) eventSystem().select(entry._Obj);
            return;
        // Reached by the operation that does nothing; the ones that take time were already handled
        // in perform.
        default:
            return;
    }
}

Routine PageIn::showPage(bool fade, float duration) {
    // Read once before the wait, so the log line afterwards agrees with the choice made here.
    const bool isAlone = !rememberDisabledMenu;
    SceneObject& page = object().child(0);
    // Only a page that appears alone is moved to the front; with an outgoing page remembered, this
    // method leaves the drawing order as it is.
    if (isAlone) pageMachine().bringToFront(page);
    co_await reveal(page, fade, duration);
    logInfo("{}{}", fade ? "Fade" : "No Fade", isAlone ? " Only" : "");
}

void PageIn::PagesCrossFade(int Page_01, int Page_02, float FadeDuration) {
    // Returns at once while the fade goes on, so a caller has to watch isOperationFinished to know
    // when it has ended.
    startRoutine(crossFade(Page_01, Page_02, FadeDuration));
}

Routine PageIn::crossFade(int from, int to, float duration) {
    logInfo("Cross Fade");
    CanvasGroup& leaving = pageGroup(from);
    CanvasGroup& coming = pageGroup(to);
    // Cleared before the first wait, so that a value left from an earlier operation is not taken
    // for the end of this one.
    isOperationFinished = false;
    // The order of these two calls matters: with five holders, the coming page goes to index 4 and
    // is then pushed to 3 by the leaving one, which thus fades in front of it.
    pageMachine().bringToFront(coming.object());
    pageMachine().bringToFront(leaving.object());
    // Set before the page is activated, so that it does not show up at the strength it had when
    // last used.
    coming.alpha = 0;
    coming.object().setActive(true);
    co_await blend(leaving.object(), coming.object(), duration);
    // The coming page takes input only once the blend is over.
    coming.interactable = coming.blocks = true;
    leaving.interactable = leaving.blocks = false;
    // Must wait for the end of the blend, or the leaving page would vanish instead of fading.
    leaving.object().setActive(false);
    isOperationFinished = true;
}

void PageIn::SetCanvasInteractable(int whichCanvas, bool b_State) {
    // Changes interactable alone; unlike the end of a cross-fade, it leaves blocks as it was.
    pageGroup(whichCanvas).interactable = b_State;
}

void PageIn::DisablePageWithItsNumber(int value) {
    logInfo("DisablePageWithItsNumber");
    markOutgoing(value);
}

void PageIn::EnableGameObject(Ref<SceneObject> obj) {
    show(obj, true);
    // The change is immediate, so the custom part is reported as ended within the same call.
    endPageCustomPart();
}

void PageIn::DisableGameObject(Ref<SceneObject> obj) {
    show(obj, false);
    endPageCustomPart();
}

void PageIn::InitMenu() {
    logInfo("Init Menu");
}

Routine PageIn::InitMenu2() {
    // Stays false for the whole two seconds, which lets a waiting sequence be tried out with an
    // operation that takes time.
    isOperationFinished = false;
    logInfo("Init Step 1");
    co_await seconds(kTrialInitSeconds);
    logInfo("Init Step 2");
    isOperationFinished = true;
}

}  // namespace QX::Generics
