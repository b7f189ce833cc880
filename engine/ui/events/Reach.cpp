/*
 * Decides which controls can hold the focus and where a step in a direction leads. A control in
 * reach is usable, visible, not under a modal scope and not covered, the last of which the hit
 * test settles. A step follows the links set on the controls first, then compares the live
 * controls by a cost in pixels and takes the cheapest. The start is chosen from the same live
 * list, mainly by drawing order.
 */
#include "engine/ui/events/Reach.h"

#include <limits>

#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/FocusScope.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/events/Shortcut.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"

namespace engine {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// What a pixel to the side costs against one ahead: between the edges, and between the middles.
constexpr float kSideGapCost = 4;
constexpr float kSideShiftCost = 0.1F;
/// A list is walked to its end before the focus leaves it.
constexpr float kLeaveListCost = 1e5F;
constexpr int kLongestChain = 64;

Ref<ScrollView> listOf(const Control& control) {
    return control.object().getInParents<ScrollView>();
}

bool isScrolledAway(const Control& control) {
    const Ref<ScrollView> list = listOf(control);
    return list && !list->contains(control.screenBounds().centre());
}

float costOfStep(const Control& from, const Control& to, Vec2 direction) {
    const Bounds2 here = from.screenBounds();
    const Bounds2 there = to.screenBounds();
    const int axis = direction.x != 0 ? 0 : 1;
    const Vec2 shift = there.centre() - here.centre();
    // The middle must be further ahead than half the larger of the two sizes, so a control that is
    // merely a little out of line in the same row is not taken as the next one up or down.
    const bool isAhead = shift[axis] * direction[axis] > std::max(here.size()[axis], there.size()[axis]) / 2;
    const bool leavesList = listOf(from) != listOf(to);
    // Within one list a control that is scrolled away stays a candidate, which lets the focus walk
    // on to it; in another list it does not.
    if (!isAhead || (leavesList && isScrolledAway(to))) return kNever;
    const Vec2 gap = glm::max(glm::abs(shift) - (here.size() + there.size()) / 2.F, 0.F);
    // Going down between controls of 100 by 40, one 60 below has a gap of 20 and costs 20. One 60
    // below and 150 to the side has gaps of 20 and 50 and costs 20 + 200 + 15 = 235. Entering a
    // list from outside costs nothing extra.
    return gap[axis] + gap[1 - axis] * kSideGapCost + std::abs(shift[1 - axis]) * kSideShiftCost +
           (leavesList && listOf(from) ? kLeaveListCost : 0);
}

Ref<Control> nearestTowards(const Control& from, Vec2 direction) {
    Ref<Control> nearest;
    float lowest = kNever;
    for (Control* control : LiveList<Control>::all()) {
        const float cost = costOfStep(from, *control, direction);
        // Reach is tested last because it scans the live elements. The first test also drops
        // controls that cost infinity, as `lowest` starts there.
        if (cost >= lowest || !canTakeFocus(*control)) continue;
        nearest = control;
        lowest = cost;
    }
    return nearest;
}

Ref<Control> linkOf(const Control& control, Vec2 direction) {
    if (direction.x != 0) return direction.x > 0 ? control.right : control.left;
    return direction.y > 0 ? control.up : control.down;
}

/// On a page, the back button and others with a key of their own come last.
bool isBetterStart(const Control& control, const Control& than, bool keepOrder) {
    const auto isSecondary = [&](const Control& c) { return !keepOrder && c.object().get<Shortcut>(); };
    if (isSecondary(control) != isSecondary(than)) return isSecondary(than);
    return isDrawnBefore(control.object(), than.object());
}

}  // namespace

bool isUnderModal(const SceneObject& object) {
    return std::ranges::any_of(LiveList<FocusScope>::all(), [&](const FocusScope* scope) {
        // What is drawn after the scope's object, as its own contents are, stays in reach.
        return scope->modal && isDrawnBefore(object, scope->object()) && groupStateOf(scope->object()).isVisible();
    });
}

bool isInReach(const Control& control) {
    if (!control.isUsable() || !groupStateOf(control.object()).isVisible()) return false;
    if (isUnderModal(control.object())) return false;
    // The middle of a control that is scrolled away lies outside its list, so the list is tested
    // for cover in its place.
    return isScrolledAway(control) ? !isCovered(*listOf(control)) : !isCovered(control);
}

bool canTakeFocus(const Control& control) {
    return control.isFocusable() && isInReach(control);
}

Ref<Control> firstControl(Ref<SceneObject> scope) {
    const bool isModal = scope && scope->get<FocusScope>() && scope->get<FocusScope>()->modal;
    Ref<Control> first;
    for (Control* control : LiveList<Control>::all()) {
        if (scope && !control->object().isInside(*scope)) continue;
        if ((!first || isBetterStart(*control, *first, isModal)) && canTakeFocus(*control)) first = control;
    }
    return first;
}

Ref<Control> neighbourOf(const Control& control, Vec2 direction) {
    Ref<Control> linked = linkOf(control, direction);
    // Links lead past controls that cannot take the focus to the next one along. The limit ends
    // the walk when links form a ring.
    for (int step = 0; linked && step < kLongestChain; ++step) {
        if (canTakeFocus(*linked)) return linked;
        linked = linkOf(*linked, direction);
    }
    return control.autoNavigation ? nearestTowards(control, direction) : nullptr;
}

}  // namespace engine
