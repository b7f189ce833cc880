/*
 * Runs the sequence by which a page is left, and a manual switch to a given page. BackMenu tests
 * whether an exit may start, then IDisplayNewScreen performs the entries one after another between
 * beginSwitch and endSwitch. The manual switch skips the entries and cleans up by itself. Both
 * reach switchTo, which marks the outgoing page before the new one is revealed, because reveal
 * finds the outgoing page in rememberDisabledMenu.
 */
#include "menus/pages/PageOut.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "core/records/GlobalDatas.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/buttons/ButtonNavigation.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

constexpr int kLastMainPage = 3;

// An empty button, or a setting that forbids it, leaves the selection as it is.
void selectOnReturn(Ref<SceneObject> button) {
    if (button && GlobalDatas::returnPageOutSetSelectedButtonAllowed()) eventSystem().select(button);
}

}  // namespace

REGISTER_ENUM(PageOut::Operation, switchTo, transition, event, select, sound);

REGISTER(PageOut::sequenceNewEntry) {
    BASE(PageOperation);
    FIELDS(_whichOperation);
}

REGISTER(PageOut::displaynewCanvasSequenceClass) {
    FIELDS(_SeqName, _NewEntry);
}

REGISTER(PageOut) {
    BASE(PageSwitcher);
    FIELDS(listdisplaynewCanvasSequence, currentListDisplayed, wayOut);
    METHODS(BackMenu, goBack);
}

REGISTER(PageOutAssistant) {
    METHODS(Test_01, Test_02, CanvasInteractable);
}

void PageOut::checkData() const {
    // Index 0 passes even with an empty list, because the exit then simply has no entries to
    // perform. With two sequences, 0 and 1 pass and 2 throws.
    if (currentListDisplayed != 0 && !hasIndex(listdisplaynewCanvasSequence, currentListDisplayed)) {
        throw DataError(fmt::format("this page has no exit sequence {}", currentListDisplayed));
    }
    checkPageCalls(*this, wayOut.calls());
    for (const auto& sequence : listdisplaynewCanvasSequence) {
        for (const sequenceNewEntry& entry : sequence._NewEntry) {
            // A transition that is switched off is never played, so its number is not checked.
            const bool covers = entry._whichOperation == Operation::transition && entry.isTransitionAvailable;
            if (covers) checkTransitionNumber(*this, entry._Value);
            if (entry._whichOperation == Operation::switchTo) checkPageNumber(*this, entry._Value);
            checkPageCalls(*this, entry._MyEvent.calls());
        }
    }
}

void PageOut::goBack() {
    // A wired wayOut replaces the exit sequence entirely and is raised without the tests that
    // BackMenu makes.
    if (!wayOut.calls().empty()) return wayOut.raise();
    if (!listdisplaynewCanvasSequence.empty()) startRoutine(BackMenu(false));
}

Routine PageOut::BackMenu(bool b_Force) {
    const bool isFree = !isInPageCustomPart() && InfoPlayerQX::instance->b_IsAvailableToDoSomething && !isMusicFading();
    // The exit runs as a routine of its own, so BackMenu ends after one frame while the exit may
    // still be going on.
    if (b_Force || isFree) startRoutine(IDisplayNewScreen());
    co_await nextFrame();
}

Routine PageOut::IDisplayNewScreen() {
    beginSwitch();
    const Ref<SceneObject> selected = eventSystem().selected();
    // This has to be read before the selection is cleared below, or the button could no longer be
    // found.
    if (selected && selected->get<ButtonNavigation>()) btnNavigationOld = selected->get<ButtonNavigation>();
    if (!listdisplaynewCanvasSequence.empty()) {
        eventSystem().select(nullptr);
        for (const sequenceNewEntry& entry : listdisplaynewCanvasSequence.at(currentListDisplayed)._NewEntry) {
            // The entry is passed as a pointer into the list and is used across waits, so the list
            // must not be changed while a sequence runs.
            co_await perform(&entry);
            co_await nextFrame();
        }
    }
    if (btnNavigationOld) btnNavigationOld->eventInit.raise();
    co_await endSwitch();
}

Routine PageOut::perform(const sequenceNewEntry* entry) {
    switch (entry->_whichOperation) {
        case Operation::switchTo:
            co_return co_await switchTo(entry->_Value, entry->b_EnableFade, entry->_FadeValue);
        case Operation::transition:
            // A skipped transition ends at once, and the sequence moves on after its usual single
            // frame.
            if (entry->isTransitionAvailable) co_await coverWith(entry->_Value);
            co_return;
        case Operation::event:
            if (entry->isTransitionAvailable) co_await raiseCustomEvent(&entry->_MyEvent);
            co_return;
        case Operation::select:
            co_return selectOnReturn(entry->_Obj);
        case Operation::sound:
            co_return playSfx(entry->_Value, entry->_Volume);
    }
}

Routine PageOut::switchTo(int page, bool fade, float duration) {
    // This reads currentPage(), so it must come before the new number is written. That happens
    // only after the reveal, so during a fade currentPage() still names the outgoing page.
    DisableCurrentMenu();
    if (pageMachine().hasPage(page)) co_await enableThisMenu(pageMachine().listMenu[page], fade, duration);
    pageMachine().currentSelectedPage = page;
}

Routine PageOut::enableThisMenu(Ref<SceneObject> newObj, bool fade, float duration) {
    // With an outgoing page the new one can be used from the start of its fade; without one it has
    // to wait until reveal ends.
    newObj->get<CanvasGroup>()->interactable = static_cast<bool>(rememberDisabledMenu);
    co_await reveal(newObj, fade, duration);
}

Routine PageOut::DisableCurrentPageAndSelectManualyANewPage(int newPageValue, bool B_fade, float FadeDuration,
                                                            Ref<SceneObject> newButton) {
    if (!listdisplaynewCanvasSequence.empty() && !listdisplaynewCanvasSequence[0]._NewEntry.empty()) {
        // The caller's fade settings are written into the first entry of sequence 0 and stay there
        // for later runs of that sequence.
        sequenceNewEntry& first = listdisplaynewCanvasSequence[0]._NewEntry[0];
        first.b_EnableFade = B_fade;
        first._FadeValue = FadeDuration;
    }
    // The custom part alone would not keep the gate closed: widgets end it as their page comes back.
    beginSwitch();
    co_await switchTo(newPageValue, B_fade, FadeDuration);
    // The press that led here must not reach the button, and callers begin the custom part after starting this.
    co_await nextFrame();
    selectOnReturn(newButton);
    // The flag is lowered directly, because endSwitch would first wait for
    // b_IsAvailableToDoSomething.
    InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress = false;
    endPageCustomPart();
}

bool PageOutAssistant::Test_01() {
    logInfo("Test 01");
    return true;
}

bool PageOutAssistant::Test_02() {
    logInfo("Test 02");
    return true;
}

void PageOutAssistant::CanvasInteractable() {
    const int page = pageMachine().ComeBackFromPageList[CanvasMainMenuManager::kGeneralSlot].comeBackToPage;
    // Pages 0 to 3 are made inert, while page 4 and above stay as they are. The hasPage test comes
    // first because pageGroup looks the page up with at(), which throws for a number out of range.
    if (page <= kLastMainPage && pageMachine().hasPage(page)) pageGroup(page).interactable = false;
    endPageCustomPart();
}

}  // namespace QX::Generics
