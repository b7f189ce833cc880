#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// How the menus treat the selected button on each kind of device.
struct GlobalDatas : Record {
    static constexpr int kDesktop = 0;
    static constexpr int kMobile = 1;

    int selectedPlatform = kDesktop;
    bool b_MobileUIEnterSelect = false;
    bool b_MobilePageInitSetSelected = false;
    bool b_MobilePageInSetSelected = false;
    bool b_MobilePageOutSetSelected = false;
    bool b_DesktopOtherUIEnterSelect = false;
    bool b_DesktopOtherPageInitSetSelected = false;
    bool b_DesktopOtherPageInSetSelected = false;
    bool b_DesktopOtherPageOutSetSelected = false;
    int mainMenuScenesInBuildID = 1;

    /// These answer for the record that `IntroInfo` holds.
    static bool returnPageInitSetSelectedButtonAllowed();
    static bool returnPageInSetSelectedButtonAllowed();
    static bool returnPageOutSetSelectedButtonAllowed();
    static bool returnButtonNavigationAllowed();
};

}  // namespace QX::Generics
