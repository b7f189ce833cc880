/*
 * Judges whether the menu pages are in a usable state, once for scripts that wait for a page and
 * continuously for `PageWatch`. Both rely on the same test of a single, fully shown page. `check`
 * looks at one moment per call and carries over only the time when the gate was last seen open, so
 * it has to be called regularly.
 */
#include "tools/drive/pages/PageWatch.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Unpaused.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/pages/Pages.h"
#include "menus/remap/InputRemapper.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

using namespace QX::Generics;

/// Longer than a reward sequence, which holds the gate while it counts.
constexpr double kLongestClosure = 20;

bool isAloneOnScreen(int page) {
    const auto isShown = [](Ref<SceneObject> one) { return one && one->isActive(); };
    if (currentPage() != page || std::ranges::count_if(pageMachine().listMenu, isShown) != 1) return false;
    // One active page could still be another than the current one, so the group of this page is
    // tested itself. An alpha of exactly 1 rules out a page that is still fading.
    const CanvasGroup& group = pageGroup(page);
    return group.object().isActive() && group.interactable && group.blocks && group.alpha == 1;
}

void waitForPage(Driver& driver, ScriptLine& line) {
    const int page = line.whole();
    const auto isThere = [page] {
        // The manager is tested first, since the other conditions ask about its pages.
        return CanvasMainMenuManager::instance && canSwitchPage() && !InputRemapper::isCapturing() &&
               isAloneOnScreen(page);
    };
    if (!driver.runUntil(isThere, line.timeLimit())) throw Failure("that page did not open");
}

void expectFocus(Driver&, ScriptLine& line) {
    const auto control = findControl(line.word());
    if (!control || !control->selected || !eventSystem().isUsingKeys()) throw Failure("the focus ring is not on it");
}

const Command kUntilPage("until page", "NUMBER [within S]", waitForPage);
const Command kExpectFocus("expect focus", "\"LABEL\"", expectFocus);

}  // namespace

void PageWatch::check() {
    const bool hasPages = static_cast<bool>(CanvasMainMenuManager::instance);
    // A clock behind the stored time means a new launch; keeping the old time would hide a closed
    // gate until the clock caught up. Last open at 100, a gate still closed at 121 fails.
    if (!lastOpenAt_ || !hasPages || isGateOpen() || realTime() < *lastOpenAt_) lastOpenAt_ = realTime();
    if (realTime() - *lastOpenAt_ > kLongestClosure) throw Failure("the interaction gate stays closed");
    // While no switch is possible, a page may be half shown, so the checks below wait.
    if (!hasPages || !canSwitchPage()) return;
    if (!isAloneOnScreen(currentPage())) throw Failure(fmt::format("page {} is not alone on screen", currentPage()));
    if (isGamePaused() && pageMachine().B_GamePageInGameplayScene()) throw Failure("paused without the pause page");
    if (!eventSystem().sendNavigationEvents && !InputRemapper::isCapturing()) throw Failure("navigation stays off");
}

}  // namespace drive
