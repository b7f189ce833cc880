/*
 * Gives the other menu code short functions to find, open and leave pages, and checks the page
 * numbers that scene data contains. The run-time functions go through the instance of the page
 * machine, whereas the checks search the scene of the component they are given. rememberWayBack
 * fills the slot that returnByWayBack reads, so it has to be called before the player leaves the
 * page.
 */
#include "menus/pages/Pages.h"

#include "core/audio/MusicManager.h"
#include "core/idioms/Gate.h"
#include "core/startup/IntroInfo.h"
#include "core/startup/LoadScene.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/loading/CanvasLoadingManager.h"
#include "menus/pages/PageIn.h"
#include "menus/pages/PageOut.h"
#include "menus/transitions/TransitionManager.h"

namespace QX::Generics {

namespace {

/// Start-up has not passed its load list, a scene load is under way, or the loading screen is still up.
bool isSceneStillLoading() {
    return !IntroInfo::instance->introAlreadyLoaded || !LoadScene::instance->b_IsLoadingFinished ||
           CanvasLoadingManager::instance->b_CanvasLoadingIsDisplayed;
}

/// While data is checked no `instance` is set yet, and the world may hold another scene.
template <class Manager>
Ref<Manager> managerNear(const Component& user) {
    return user.object().root().getInChildren<Manager>(Search::All);
}

using PageAndFlag = reflect::ArgumentList<int, bool>;
using TwoPagesAndSeconds = reflect::ArgumentList<int, int, float>;

/// The pages that the data writes in a call to a method marked as taking pages; none when its caller passes them.
std::vector<int> pagesWrittenIn(const Call& call) {
    // The written argument decides which numbers are pages: 2 gives page 2, the pair (2, true)
    // gives page 2, and (2, 5, 0.35) gives pages 2 and 5.
    if (const int* page = call.argument<int>()) return {*page};
    if (const auto* list = call.argument<PageAndFlag>()) return {std::get<0>(list->values)};
    if (const auto* list = call.argument<TwoPagesAndSeconds>()) {
        return {std::get<0>(list->values), std::get<1>(list->values)};
    }
    const std::type_info& type = *call.parameterType();
    // A call of a known form without a written argument gets its page when it is raised, so there
    // is nothing to check yet. A marked method with another parameter type throws, so a new
    // signature cannot go unchecked; it needs a case here.
    if (type == typeid(int) || type == typeid(PageAndFlag) || type == typeid(TwoPagesAndSeconds)) return {};
    throw DataError(fmt::format("{} takes its pages in a form that is not checked", call.methodName()));
}

void checkOpening(const Component& user, PageIn::Opening opening) {
    checkPageNumber(user, opening.whichPage);
    const auto machine = managerNear<CanvasMainMenuManager>(user);
    // The lookup relies on checkPageNumber, which has just thrown if the machine lacks this page.
    const auto entry = machine ? machine->listMenu[opening.whichPage]->getInParents<PageIn>() : nullptr;
    // Without a page machine or an entry component there is nothing to compare the sequence with,
    // so the call passes.
    if (!entry || hasIndex(entry->listdisplaynewCanvasSequence, opening.whichSequence)) return;
    throw DataError(fmt::format("page {} has no entry sequence {}", opening.whichPage, opening.whichSequence));
}

void checkPageCall(const Component& user, const Call& call) {
    if (const auto* opening = call.argument<PageIn::Opening>()) checkOpening(user, *opening);
    // The mark is compared by address. That works because kPageNumber is an inline variable, a
    // single object for the whole program.
    if (call.argumentMark() != &kPageNumber) return;
    for (const int page : pagesWrittenIn(call)) checkPageNumber(user, page);
}

}  // namespace

SceneObject& pageHolder(int page) {
    // The page's object sits under its holder, and the holder carries the PageIn and PageOut
    // components.
    return *pageMachine().listMenu.at(page)->parent();
}

CanvasGroup& pageGroup(int page) {
    return *pageMachine().listMenu.at(page)->get<CanvasGroup>();
}

void openPage(int page, int sequence) {
    if (!CanvasMainMenuManager::instance || !pageMachine().hasPage(page)) return;
    pageHolder(page).get<PageIn>()->DisplayNewPage({page, sequence});
}

void rememberWayBack(int slot) {
    auto& wayBack = pageMachine().ComeBackFromPageList.at(slot);
    wayBack.comeBackToPage = currentPage();
    // The selection may be empty. The return then leaves the selection alone.
    wayBack.selectedButtonWhenBackToPage = eventSystem().selected();
}

void returnByWayBack(int slot, bool fade) {
    const auto& wayBack = pageMachine().ComeBackFromPageList.at(slot);
    // The exit component is that of the page being left, not of the destination. If page 2 was
    // remembered and page 8 is on screen, page 8 does the work. The routine ends the custom part
    // begun below.
    PageOut& exit = *pageHolder(currentPage()).get<PageOut>();
    beginPageCustomPart();
    exit.startRoutine(exit.DisableCurrentPageAndSelectManualyANewPage(
        wayBack.comeBackToPage, fade, PageOperation::kUsualFade, wayBack.selectedButtonWhenBackToPage));
}

bool isSwitchingPage() {
    return InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress;
}

bool isMusicFading() {
    return MusicManager::instance->b_IsFading;
}

bool canSwitchPage() {
    // openPage makes none of these tests, so a key handler has to ask here first.
    return isGateOpen() && !isMusicFading() && !isSceneStillLoading();
}

void checkPageNumber(const Component& user, int page) {
    const auto machine = managerNear<CanvasMainMenuManager>(user);
    // A scene without a page machine passes.
    if (machine && !machine->hasPage(page)) throw DataError(fmt::format("this scene has no page {}", page));
}

void checkTransitionNumber(const Component& user, int transition) {
    const auto manager = managerNear<TransitionManager>(user);
    // This check is stricter than the one for pages: a scene without a transition manager fails
    // too.
    if (manager && hasIndex(manager->listMultiMethods, transition)) return;
    throw DataError(fmt::format("this scene has no transition {}", transition));
}

void checkPageCalls(const Component& user, const std::vector<Call>& calls) {
    for (const Call& call : calls) checkPageCall(user, call);
}

}  // namespace QX::Generics
