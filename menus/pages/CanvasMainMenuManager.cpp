/*
 * Holds a scene's list of pages, checks how they are nested and initialises them before use. Other
 * page code reads currentSelectedPage and the come-back slots from the one registered instance,
 * and changes the drawing order through bringToFront.
 */
#include "menus/pages/CanvasMainMenuManager.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/pages/PageIn.h"
#include "menus/pages/PageInit.h"
#include "menus/pages/PageOut.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

bool isHeldProperly(const SceneObject& page, Ref<SceneObject> container) {
    const Ref<SceneObject> holder = page.parent();
    // The holder must lie directly in the container because bringToFront reorders the container's
    // children. The page must come first in its holder because PageIn shows child 0.
    return holder && holder->parent() == container && page.siblingIndex() == 0 && page.get<CanvasGroup>() &&
           holder->get<PageInit>() && holder->get<PageIn>() && holder->get<PageOut>();
}

}  // namespace

REGISTER(CanvasManager) {
    FIELDS(listMenu, currentSelectedPage);
}

REGISTER(CanvasMainMenuManager::ComeBackFromPage) {
    FIELDS(name, comeBackToPage, selectedButtonWhenBackToPage);
}

REGISTER(CanvasMainMenuManager) {
    BASE(CanvasManager);
    FIELDS(objCanvasMainMenuManager, gamePageInGameplayScene, menuPageInGameplayScene, ComeBackFromPageList);
    METHODS(initAllPage, checkIfAllPageAreInitialized, B_GamePageInGameplayScene, B_MenuPageInGameplayScene);
}

void CanvasMainMenuManager::checkData() const {
    if (!objCanvasMainMenuManager) throw DataError("a page machine needs its objCanvasMainMenuManager");
    if (countOf(ComeBackFromPageList) < kSlotCount) throw DataError("a page machine needs three come-back slots");
    if (!listMenu.empty()) checkPageNumber(*this, currentSelectedPage);
    for (const Ref<SceneObject>& page : listMenu) {
        // A null entry is allowed: it stands for a page number that this scene does not use.
        if (!page || isHeldProperly(*page, objCanvasMainMenuManager)) continue;
        throw DataError(page->path() + " is no page: see the template pages/page");
    }
}

void CanvasMainMenuManager::onCreate() {
    // A second machine stops here, so it cannot reset the shared state while the first one is
    // using it.
    if (!keepFirst(instance, *this)) return;
    // The gate outlives scenes, and the last one may have been left in the middle of a switch.
    InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress = false;
    InfoPlayerQX::instance->b_IsSentenceInProcess = false;
    endPageCustomPart();
    setPlayerAvailable(true);
}

void CanvasMainMenuManager::onFirstRun() {
    // Counted once, so holders added later are not included in the index that bringToFront uses.
    howManyObject = objCanvasMainMenuManager->childCount();
}

bool CanvasMainMenuManager::initAllPage() {
    for (int page = 0; page < countOf(listMenu); ++page) {
        // Only the selected page may take input from the start.
        if (hasPage(page)) pageGroup(page).interactable = page == currentSelectedPage;
    }
    // Returns false until the routine is through, so the caller has to call again until it gets
    // true.
    if (!loadInProgress.step(*this, InitAllPageOneByOne())) return false;
    logInfo("All pages are initialized");
    return true;
}

Routine CanvasMainMenuManager::InitAllPageOneByOne() {
    for (int page = 0; page < countOf(listMenu); ++page) {
        // Each page is awaited before the next one begins, so initialisations run in page order
        // and do not overlap.
        if (hasPage(page)) co_await pageHolder(page).get<PageInit>()->IPageInit();
    }
}

void CanvasMainMenuManager::bringToFront(const SceneObject& page) const {
    // With five holders the page's holder moves to index 4, the last and therefore the front. This
    // needs the count from onFirstRun.
    page.parent()->setSiblingIndex(howManyObject - 1);
}

}  // namespace QX::Generics
