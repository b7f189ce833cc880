/*
 * Gives components the rectangle of their nearest widget and converts between it and the screen.
 * Rectangles are in the object's local units, so tests of a screen point first go through
 * `toLocal`.
 */
#include "engine/ui/layout/Element.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

REGISTER(Element) {
    FIELDS(blocks);
}

REGISTER(Mask) {
    BASE(Element);
}

void Element::onEnable() {
    LiveList<Element>::enter(*this);
}

void Element::onDisable() {
    LiveList<Element>::leave(*this);
}

Ref<Widget> Element::widget() const {
    // The widget found is kept until it is gone or the object gets another parent.
    if (!widget_ || foundUnder_ != object().parent()) {
        widget_ = object().getInParents<Widget>();
        foundUnder_ = object().parent();
    }
    return widget_;
}

Bounds2 Element::bounds() const {
    const Ref<Widget> frame = widget();
    return frame ? frame->bounds() : Bounds2{};
}

Bounds2 Element::screenBounds() const {
    const Bounds2 local = bounds();
    const auto onScreen = [&](Vec2 part) { return Vec2(object().toWorld({local.at(part), 0})); };
    // All four corners are needed, since a turned object can have its extremes at any of them.
    Bounds2 box{onScreen({0, 0}), onScreen({0, 0})};
    for (const Vec2& corner : {onScreen({1, 0}), onScreen({0, 1}), onScreen({1, 1})}) {
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
    return box;
}

Vec2 Element::toLocal(Vec2 screenPoint) const {
    return object().toLocal({screenPoint, 0});
}

bool Element::contains(Vec2 screenPoint) const {
    const Vec3 scale = object().scale();
    // A scale of zero cannot be undone by `toLocal`, so such an object contains nothing.
    return scale.x != 0 && scale.y != 0 && bounds().contains(toLocal(screenPoint));
}

void Mask::paint(Painter& painter) {
    painter.clipTo(bounds());
}

}  // namespace engine
