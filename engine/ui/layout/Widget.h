#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Bounds2.h"

namespace engine {

class Layout;

/// Where a rectangle lies in its parent's, in canvas units with y up. Code may set any of this at any time.
struct WidgetPlacement {
    Anchors anchor;
    /// Taken off the parent's rectangle before the anchors are found in it.
    Margins margin;
    /// From the anchor to the pivot.
    Vec2 offset;
    /// Added to the span between the anchors: the whole size where they meet.
    Vec2 size;
    /// The point that is placed, and about which it scales and turns. Left out, it is the middle of the anchors.
    std::optional<Vec2> pivot;
    /// Its share of the room that is left over in a row or column.
    float grow = 0;

    Vec2 pivotPoint() const { return pivot.value_or(anchor.middle()); }

    friend bool operator==(const WidgetPlacement&, const WidgetPlacement&) = default;
};

/// A rectangle of the interface. Its object's world position is the pivot's point on the screen, in pixels; moving the
/// object moves the rectangle. An object without a widget shares the rectangle of the nearest one above it.
class Widget : public Component, public WidgetPlacement {
public:
    /// Around the pivot, in the object's own units, as of the last layout. See `updateLayout`.
    const Bounds2& bounds() const { return bounds_; }
    float width() const { return bounds_.size().x; }
    float height() const { return bounds_.size().y; }

    /// For a `Layout`, which gives each child its rectangle within the parent's.
    void placeAt(const Bounds2& inParent);
    /// Places this widget and those below it.
    void layOut();
    /// Lays out whatever a change to this widget since the last time has moved.
    void layOutIfChanged();

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void place();
    virtual bool hasChanged() const;
    void setBounds(const Bounds2& bounds);

private:
    Bounds2 anchoredIn(const Bounds2& parent) const;
    bool wasMoved() const;
    Ref<Layout> arranger() const;
    void layOutBelow();
    static void layOutChildren(const SceneObject& parent);

    Bounds2 bounds_;
    WidgetPlacement placedAs_;
    Vec2 placedAt_;
    Ref<SceneObject> placedUnder_;
    bool isFresh_ = true;
};

/// Brings every rectangle up to date. The engine does so before the interface's events and before drawing.
void updateLayout();

}  // namespace engine
