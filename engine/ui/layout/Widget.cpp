/*
 * Turns anchors, margin, offset and size into a rectangle around the pivot, working from the
 * parent's rectangle down. `updateLayout` compares each live widget with what `setBounds` last
 * recorded and lays out again where something differs. A widget inside an enabled `Layout` passes
 * the work up to that layout's own widget, since its siblings may have to move too. Parents must
 * be placed before their children, because `place` reads the bounds of the frame above.
 */
#include "engine/ui/layout/Widget.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REGISTER(Widget) {
    FIELDS(anchor, margin, offset, size, pivot, grow);
}

void Widget::onEnable() {
    LiveList<Widget>::enter(*this);
    place();
    // `place` clears this through `setBounds`. Setting it again makes the next `updateLayout` lay
    // out the children and any layout above as well.
    isFresh_ = true;
}

void Widget::onDisable() {
    LiveList<Widget>::leave(*this);
}

void Widget::place() {
    const Ref<SceneObject> parent = object().parent();
    const Ref<Widget> frame = parent ? parent->getInParents<Widget>() : nullptr;
    const Bounds2 room = frame ? frame->bounds() : Bounds2{};
    // Whoever moved the object wins: the offset becomes whatever leads there.
    if (wasMoved()) offset += Vec2(object().localPosition()) - anchoredIn(room).at(pivotPoint());
    placeAt(anchoredIn(room));
}

Bounds2 Widget::anchoredIn(const Bounds2& parent) const {
    const Bounds2 room = margin.inside(parent);
    // In a room from 0 to 400, anchors at 0 and 1 with a size of -20 and no pivot give 10 to 390.
    const Vec2 min = room.at(anchor.min) + offset - size * pivotPoint();
    const Vec2 max = room.at(anchor.max) + offset + size * (1.F - pivotPoint());
    // A size too negative for the span collapses to nothing at `min` instead of turning inside
    // out.
    return {min, glm::max(min, max)};
}

void Widget::placeAt(const Bounds2& inParent) {
    // Rounding must not nudge a position that code has set: it may be waiting to land exactly there.
    constexpr float kRounding = 1e-3F;
    const Vec2 position = inParent.at(pivotPoint());
    if (glm::distance(position, Vec2(object().localPosition())) > kRounding) {
        object().setLocalPosition({position, object().localPosition().z});
    }
    setBounds({inParent.min - position, inParent.max - position});
}

void Widget::setBounds(const Bounds2& bounds) {
    bounds_ = bounds;
    placedAs_ = *this;
    // Read back from the object, since `placeAt` may have left a tiny difference and `wasMoved`
    // compares exactly.
    placedAt_ = object().localPosition();
    placedUnder_ = object().parent();
    isFresh_ = false;
}

bool Widget::wasMoved() const {
    return Vec2(object().localPosition()) != placedAt_;
}

bool Widget::hasChanged() const {
    return isFresh_ || placedAs_ != *this || wasMoved() || placedUnder_ != object().parent();
}

Ref<Layout> Widget::arranger() const {
    if (!object().isActive() || !object().parent()) return nullptr;
    const Ref<Layout> layout = object().parent()->get<Layout>();
    return layout && layout->isEnabled() ? layout : nullptr;
}

void Widget::layOutIfChanged() {
    if (hasChanged()) layOut();
}

void Widget::layOut() {
    // Climbs through nested layouts to the first widget that no layout arranges.
    if (const Ref<Layout> layout = arranger()) return layout->object().get<Widget>()->layOut();
    if (const Ref<Layout> own = object().get<Layout>()) own->fitToChildren();
    place();
    layOutBelow();
}

void Widget::layOutBelow() {
    if (const Ref<Layout> own = object().get<Layout>(); own && own->isEnabled()) own->arrange(bounds_);
    layOutChildren(object());
}

void Widget::layOutChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.children()) {
        const Ref<Widget> widget = child->get<Widget>();
        if (!widget) {
            layOutChildren(*child);
        } else if (widget->arranger()) {
            // `arrange` has already placed it, and its own anchors must not undo that.
            widget->layOutBelow();
        } else {
            widget->layOut();
        }
    }
}

void updateLayout() {
    for (Widget* widget : LiveList<Widget>::all()) widget->layOutIfChanged();
    for (Layout* layout : LiveList<Layout>::all()) layout->layOutIfChanged();
}

}  // namespace engine
