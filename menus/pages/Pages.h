#pragma once

#include "menus/pages/CanvasMainMenuManager.h"

namespace engine {
class CanvasGroup;
}

namespace QX::Generics {

// The short ways to the scene's page machine. None of them asks the interaction gate.

/// The mark of the methods whose whole-number arguments are page numbers: `checkPageCalls` checks them at load.
inline constexpr ArgumentMark kPageNumber{"page number"};

inline CanvasMainMenuManager& pageMachine() {
    return *CanvasMainMenuManager::instance;
}

inline int currentPage() {
    return pageMachine().currentSelectedPage;
}

SceneObject& pageHolder(int page);
CanvasGroup& pageGroup(int page);

/// Runs an entry sequence of that page. Nothing happens while the music fades, or in a scene without such a page.
void openPage(int page, int sequence = 0);
/// Writes the page on screen and its selected button into a come-back slot.
void rememberWayBack(int slot);
/// The manual switch from the page on screen to the one in a come-back slot. The gate is closed until it is done.
void returnByWayBack(int slot, bool fade = false);

bool isSwitchingPage();
bool isMusicFading();
/// Whether a key may start a page switch now: the gate is open, the music steady, and no loading screen is up.
bool canSwitchPage();

/// For `checkData`: these throw `DataError` for a number that the scene of `user` does not have.
void checkPageNumber(const Component& user, int page);
void checkTransitionNumber(const Component& user, int transition);
/// Checks the pages and entry sequences that `calls` name.
void checkPageCalls(const Component& user, const std::vector<Call>& calls);

}  // namespace QX::Generics
