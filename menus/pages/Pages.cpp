#include "menus/pages/Pages.h"

#include "core/audio/MusicManager.h"
#include "core/idioms/Gate.h"
#include "core/startup/IntroInfo.h"
#include "core/startup/LoadScene.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/loading/CanvasLoadingManager.h"
#include "menus/pages/PageIn.h"
#include "menus/pages/PageOut.h"
#include "menus/transitions/TransitionManager.h"

namespace QX::Generics {

namespace {

bool isLoading() {
    return !IntroInfo::instance->introAlreadyLoaded || !LoadScene::instance->b_IsLoadingFinished ||
           CanvasLoadingManager::instance->b_CanvasLoadingIsDisplayed;
}

/// While data is checked no `instance` is set yet, and the world may hold another scene.
template <class Manager>
Ref<Manager> managerNear(const Component& user) {
    return user.object().root().getInChildren<Manager>(Search::All);
}

}  // namespace

SceneObject& pageHolder(int page) {
    return *pageMachine().listMenu.at(page)->parent();
}

CanvasGroup& pageGroup(int page) {
    return *pageMachine().listMenu.at(page)->get<CanvasGroup>();
}

void openPage(int page, int sequence) {
    if (!CanvasMainMenuManager::instance || !pageMachine().hasPage(page)) return;
    pageHolder(page).get<PageIn>()->DisplayNewPage(page, sequence);
}

void rememberWayBack(int slot) {
    auto& wayBack = pageMachine().ComeBackFromPageList.at(slot);
    wayBack.comeBackToPage = currentPage();
    wayBack.selectedButtonWhenBackToPage = eventSystem().selected();
}

void returnByWayBack(int slot, bool fade) {
    const auto& wayBack = pageMachine().ComeBackFromPageList.at(slot);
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
    return isGateOpen() && !isMusicFading() && !isLoading();
}

void checkPageNumber(const Component& user, int page) {
    const auto machine = managerNear<CanvasMainMenuManager>(user);
    if (machine && !machine->hasPage(page)) throw DataError(fmt::format("this scene has no page {}", page));
}

void checkTransitionNumber(const Component& user, int transition) {
    const auto manager = managerNear<TransitionManager>(user);
    if (manager && hasIndex(manager->listMultiMethods, transition)) return;
    throw DataError(fmt::format("this scene has no transition {}", transition));
}

void checkPageCalls(const Component& user, const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        const bool opensPage = call.methodName() == "DisplayNewPage" || call.methodName().ends_with("AndOpenPage");
        if (const int* page = call.argument<int>(); page && opensPage) checkPageNumber(user, *page);
    }
}

}  // namespace QX::Generics
