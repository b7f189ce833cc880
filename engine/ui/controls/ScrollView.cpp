/*
 * Scrolls by changing the content's `offset`, and each way of scrolling ends in `moveBy`, which
 * keeps the content within its limits. Drags, `reveal` and the position setters move it at once,
 * while the wheel, a fling and a newly selected item set `glide_`, the distance still to go.
 * `onLateUpdate` spends that distance a part at a time and then places the thumb.
 */
#include "engine/ui/controls/ScrollView.h"

#include <utility>

#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

namespace {
/// A second's decay of a glide.
constexpr float kGlideRate = 9;
/// These three are in canvas units.
constexpr float kGlideEnd = 0.2F;
constexpr float kWheelStep = 110;
constexpr float kRevealMargin = 32;
}  // namespace

REGISTER(ScrollView) {
    BASE(Mask);
    FIELDS(content, horizontal, vertical, followSelection, thumb);
    METHODS(setHorizontalPosition, setVerticalPosition);
}

void ScrollView::checkData() const {
    if (!content) throw DataError("a ScrollView needs its content");
}

Bounds2 ScrollView::boundsOf(const Widget& widget) const {
    const auto convert = [&](Vec2 point) { return toLocal(widget.object().toWorld({point, 0})); };
    return {convert(widget.bounds().min), convert(widget.bounds().max)};
}

// An axis that is not scrolled, or that overhangs by less than half a unit, counts as 0: content
// of 300 in a view of 100 hides 200, content of 100.3 hides nothing.
Vec2 ScrollView::hiddenSize() const {
    constexpr float kRounding = 0.5F;
    const Vec2 hidden = (content->bounds().size() - bounds().size()) * Vec2(horizontal, vertical);
    return hidden * glm::step(kRounding, hidden);
}

Vec2 ScrollView::normalizedPosition() const {
    // The divisor is at least 1, so content that fits gives no division by zero.
    return glm::clamp((bounds().min - boundsOf(*content).min) / glm::max(hiddenSize(), 1.F), 0.F, 1.F);
}

void ScrollView::setPosition(int axis, float position) {
    widget()->layOut();
    Vec2 move;
    // With 200 hidden and the content's lower edge 50 below the view's, position 0.25 needs no
    // move and position 1 needs -150.
    move[axis] = (bounds().min - boundsOf(*content).min - hiddenSize() * position)[axis];
    glide_ = {};
    moveBy(move);
}

void ScrollView::moveBy(Vec2 move) {
    // Scaled to nothing, it has no inside to measure.
    if (object().scale().x == 0 || object().scale().y == 0) return;
    const Bounds2 view = bounds();
    const Bounds2 now = boundsOf(*content);
    // Content that is shorter than the view keeps to the left and to the top.
    const Vec2 slack = glm::max(view.size() - now.size(), 0.F);
    const Vec2 highest = view.min + Vec2(0, slack.y) - now.min;
    // `highest` brings the content's lower edge to the view's. In a view from 0 to 100, content
    // from -50 to 250 may move by -150 to 50. When nothing is hidden both limits are equal, so the
    // content snaps to its place.
    move = glm::clamp(move, highest - hiddenSize(), highest) * Vec2(horizontal, vertical);
    constexpr float kRounding = 0.01F;
    if (glm::length(move) < kRounding) return;
    content->offset += move;
    content->layOut();
}

Vec2 ScrollView::moveToReveal(const SceneObject& item) const {
    const Bounds2 wanted = boundsOf(*item.getInParents<Widget>()).grown(kRevealMargin);
    // An item already in view gives 0. One that reaches 20 below the view, margin included, gives
    // 20 upwards.
    return glm::max(bounds().min - wanted.min, 0.F) + glm::min(bounds().max - wanted.max, 0.F);
}

void ScrollView::reveal(const SceneObject& item) {
    widget()->layOut();
    glide_ = {};
    moveBy(moveToReveal(item));
}

void ScrollView::turnWheel(float notches) {
    // Notches add up, and each is worth 110 units of travel in all, not a speed.
    glide_ += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelStep;
}

void ScrollView::onBeginDrag(const Pointer&) {
    dragging_ = true;
}

void ScrollView::onDrag(const Pointer& pointer) {
    const Vec2 move = toLocal(pointer.position) - toLocal(pointer.position - pointer.delta);
    moveBy(move);
    // Something that decays at rate 9 travels a ninth of its starting speed in all, so 450 units a
    // second leave a glide of 50.
    if (realDeltaTime() > 0) glide_ = move / realDeltaTime() / kGlideRate;
}

void ScrollView::onEndDrag(const Pointer&) {
    dragging_ = false;
}

void ScrollView::onDisable() {
    Mask::onDisable();
    dragging_ = false;
    glide_ = {};
    // Forgotten, so that the same selection is followed anew once this is enabled again.
    followed_ = nullptr;
}

void ScrollView::onLateUpdate() {
    updateLayout();
    followNewSelection();
    // Under a finger the glide only fades, so that one which has come to rest throws nothing.
    const Vec2 step = glide_ * dampFactor(kGlideRate, realDeltaTime());
    glide_ = glm::length(glide_) > kGlideEnd ? glide_ - step : Vec2(0);
    moveBy(dragging_ ? Vec2(0) : step);
    if (thumb) placeThumb();
}

void ScrollView::followNewSelection() {
    const Ref<SceneObject> selected = eventSystem().isUsingKeys() ? eventSystem().selected() : nullptr;
    // The selection is noted even while `followSelection` is off, so turning that on does not jump
    // to an old one.
    if (std::exchange(followed_, selected) == selected || !followSelection) return;
    if (selected && selected->isInside(content->object())) glide_ = moveToReveal(*selected);
}

void ScrollView::placeThumb() {
    const int axis = vertical ? 1 : 0;
    thumb->object().setActive(hiddenSize()[axis] > 0);
    if (!thumb->object().isActive()) return;
    const float shown = bounds().size()[axis] / content->bounds().size()[axis];
    // A view of 100 on content of 400 shows 0.25, so at position 1 the thumb spans 0.75 to 1.
    thumb->anchor.min[axis] = normalizedPosition()[axis] * (1 - shown);
    thumb->anchor.max[axis] = thumb->anchor.min[axis] + shown;
}

}  // namespace engine
