/*
 * Answers whether the menus may select or navigate buttons on the platform chosen in the settings
 * record. Each public question hands one helper a desktop flag and a mobile flag, in that order.
 * The helper reads the record through `IntroInfo::instance`, so that instance and its
 * `globalDatas` have to exist before a menu asks.
 */
#include "core/records/GlobalDatas.h"

#include "core/startup/IntroInfo.h"

namespace QX::Generics {

namespace {

// Platform 0 gives the desktop flag and 1 the mobile flag. Another number, such as 2, gives true
// whatever the flags hold.
bool forThisPlatform(bool GlobalDatas::*desktop, bool GlobalDatas::*mobile) {
    const GlobalDatas& settings = *IntroInfo::instance->globalDatas;
    if (settings.selectedPlatform == GlobalDatas::kDesktop) return settings.*desktop;
    return settings.selectedPlatform != GlobalDatas::kMobile || settings.*mobile;
}

}  // namespace

REGISTER(GlobalDatas) {
    FIELDS(selectedPlatform, b_MobileUIEnterSelect, b_MobilePageInitSetSelected, b_MobilePageInSetSelected,
           b_MobilePageOutSetSelected, b_DesktopOtherUIEnterSelect, b_DesktopOtherPageInitSetSelected,
           b_DesktopOtherPageInSetSelected, b_DesktopOtherPageOutSetSelected, mainMenuScenesInBuildID);
}

bool GlobalDatas::returnPageInitSetSelectedButtonAllowed() {
    return forThisPlatform(&GlobalDatas::b_DesktopOtherPageInitSetSelected, &GlobalDatas::b_MobilePageInitSetSelected);
}

bool GlobalDatas::returnPageInSetSelectedButtonAllowed() {
    return forThisPlatform(&GlobalDatas::b_DesktopOtherPageInSetSelected, &GlobalDatas::b_MobilePageInSetSelected);
}

bool GlobalDatas::returnPageOutSetSelectedButtonAllowed() {
    return forThisPlatform(&GlobalDatas::b_DesktopOtherPageOutSetSelected, &GlobalDatas::b_MobilePageOutSetSelected);
}

bool GlobalDatas::returnButtonNavigationAllowed() {
    return forThisPlatform(&GlobalDatas::b_DesktopOtherUIEnterSelect, &GlobalDatas::b_MobileUIEnterSelect);
}

}  // namespace QX::Generics
