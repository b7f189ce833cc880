#pragma once

#include "engine/ui/layout/Widget.h"

namespace engine {

/// Arranges the widgets of its active children in a row, a column or a grid. Its object needs a `Widget`.
class Layout : public Component {
public:
    enum class Flow { row, column, grid };

    Flow flow = Flow::row;
    Vec2 spacing;
    Margins padding;
    /// Where the children go when there is room to spare.
    Anchors align;
    /// Children take the whole height of a row, or the whole width of a column.
    bool stretch = false;
    /// The widget's own size follows its children, as a scroll view's content must.
    bool fit = false;
    /// Of a grid, whose cells are as large as its largest child; 0 is as many as there is room for.
    int columns = 0;

    void checkData() const override;
    void fitToChildren();
    void arrange(const Bounds2& bounds);
    void layOutIfChanged();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int mainAxis() const { return flow == Flow::row ? 0 : 1; }
    int activeChildCount() const;
    void collectItems();
    Vec2 largestItem() const;
    int columnsIn(float width) const;
    Vec2 contentSize(float width) const;
    void arrangeLine(const Bounds2& room);
    void arrangeGrid(const Bounds2& room);

    std::vector<Widget*> items_;
    std::vector<SceneObject*> arrangedChildren_;
    int arrangedActive_ = -1;
};

}  // namespace engine
