/*
 * Fits the root of an interface to the screen and decides which of two objects is drawn first.
 * `place` remembers the screen size that it used, and `hasChanged` compares it with the device's.
 * Canvases are ranked by `sortOrder` and then by their place in the live list, and objects within
 * one canvas by the tree.
 */
#include "engine/ui/layout/Canvas.h"

#include "engine/base/Lists.h"
#include "engine/platform/Device.h"
#include "engine/reflect/Register.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/paint/CanvasRenderer.h"

namespace engine {

namespace {

int depthOf(const SceneObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

// A parent comes before what is inside it. Otherwise the deeper object is replaced by its parent
// until both are siblings, whose indices decide.
bool comesFirstInTree(const SceneObject& a, const SceneObject& b) {
    if (a.isInside(b)) return false;
    if (b.isInside(a)) return true;
    if (a.parent() == b.parent()) return a.siblingIndex() < b.siblingIndex();
    return depthOf(a) > depthOf(b) ? comesFirstInTree(*a.parent(), b) : comesFirstInTree(a, *b.parent());
}

// Ties fall back on the list's order, which agrees with the stable sort in `inDrawingOrder`.
std::pair<int, int> rankOf(Canvas& canvas) {
    return {canvas.sortOrder, indexOf(LiveList<Canvas>::all(), &canvas)};
}

}  // namespace

REGISTER(Canvas) {
    FIELDS(sortOrder);
}

float Canvas::scaleFactor() {
    // At least one pixel each way, as `place` divides by the factor.
    const Vec2 screen = glm::max(Vec2(device().screenSize), 1.F);
    // The smaller ratio keeps both minimums: 1920 by 1200 pixels gives 1.5, and so a canvas of
    // 1280 by 800 units.
    return std::min(screen.x / kWidth, screen.y / kHeight);
}

std::vector<Canvas*> Canvas::inDrawingOrder() {
    std::vector<Canvas*> canvases = LiveList<Canvas>::all();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Canvas::onEnable() {
    // The first canvas starts the interface's work.
    eventSystem();
    service<CanvasRenderer>();
    LiveList<Canvas>::enter(*this);
    Widget::onEnable();
}

void Canvas::onDisable() {
    LiveList<Canvas>::leave(*this);
    Widget::onDisable();
}

void Canvas::place() {
    screen_ = device().screenSize;
    const Ref<SceneObject> parent = object().parent();
    object().setPose({screen_ / 2.F, 0}, Quat());
    // Dividing by the parent's scale cancels it.
    object().setLocalScale(scaleFactor() / (parent ? parent->scale() : Vec3(1)));
    setBounds(Bounds2::around({}, screen_ / scaleFactor()));
}

bool Canvas::hasChanged() const {
    return Widget::hasChanged() || screen_ != Vec2(device().screenSize);
}

bool isDrawnBefore(const SceneObject& a, const SceneObject& b) {
    const Ref<Canvas> first = a.getInParents<Canvas>();
    const Ref<Canvas> second = b.getInParents<Canvas>();
    // An object without a canvas comes before one that has one; two without are unordered.
    if (!first || !second) return static_cast<bool>(second);
    return first == second ? comesFirstInTree(a, b) : rankOf(*first) < rankOf(*second);
}

}  // namespace engine
