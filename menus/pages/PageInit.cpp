/*
 * Sets a page up by running its list of steps, and supplies some steps for such lists. IPageInit
 * lowers b_WaitUntilPageInit on the page machine, shows the parts that suit the platform, polls
 * the steps in order and raises the flag again. Code that depends on the finished page can
 * therefore watch that one flag.
 */
#include "menus/pages/PageInit.h"

#include "core/idioms/Gate.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/GlobalDatas.h"
#include "core/startup/IntroInfo.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/coins/InfoCoins.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(PageInit) {
    FIELDS(methodsList);
    METHODS(IPageInit);
}

REGISTER(ObjectsDependingPlatform::ObjectAvailable) {
    FIELDS(_Obj, b_Desktop, b_Mobile);
}

REGISTER(ObjectsDependingPlatform) {
    FIELDS(listDesktopMobileObjects);
}

REGISTER(PageInitAssistant) {
    METHODS(SetSelectedGameObject, InitCoinsValue, InitPageEventExample, UpdateLastPageSelected);
    MARK_ARGUMENTS(kPageNumber, UpdateLastPageSelected);
}

Routine PageInit::IPageInit() {
    pageMachine().b_WaitUntilPageInit = false;
    if (const auto parts = object().get<ObjectsDependingPlatform>()) parts->showForThisPlatform();
    co_await pollInOrder(methodsList);
    pageMachine().b_WaitUntilPageInit = true;
}

void ObjectsDependingPlatform::showForThisPlatform() const {
    // Whatever is not desktop counts as mobile here. A part with b_Desktop true and b_Mobile false
    // is shown on desktop and hidden elsewhere.
    const bool isDesktop = IntroInfo::instance->globalDatas->selectedPlatform == GlobalDatas::kDesktop;
    for (const ObjectAvailable& part : listDesktopMobileObjects)
        show(part._Obj, isDesktop ? part.b_Desktop : part.b_Mobile);
}

bool PageInitAssistant::SetSelectedGameObject(Ref<SceneObject> newButton) {
    // The holders are compared by address, so the page does not need to know its own number.
    const bool isOnScreen = &pageHolder(currentPage()) == &object();
    if (isOnScreen && GlobalDatas::returnPageInitSetSelectedButtonAllowed()) eventSystem().select(newButton);
    // The answer is true even when nothing was selected, so a page set up off screen still reports
    // this step as done.
    return true;
}

bool PageInitAssistant::InitCoinsValue(Ref<SceneObject> /*objBtnCoin*/) {
    InfoCoins::instance->UpdateCoins(0);
    return true;
}

bool PageInitAssistant::InitPageEventExample() {
    logInfo("Main Page is initialized");
    return true;
}

// Unlike the steps above, this one is raised as a custom event, so it must end the custom part
// itself.
void PageInitAssistant::UpdateLastPageSelected(int value) {
    GameModeGlobal::instance->lastSelectedMenuPage = value;
    endPageCustomPart();
}

}  // namespace QX::Generics
