/*
 * Places the active child widgets in a row, column or grid. `arrange` gathers them into `items_`,
 * which the measuring methods then read, so `collectItems` has to run first. It also records the
 * children it saw, and `layOutIfChanged` compares against that record.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Lists.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_ENUM(Layout::Flow, row, column, grid);

REGISTER(Layout) {
    FIELDS(flow, spacing, padding, align, stretch, fit, columns);
}

void Layout::checkData() const {
    // The other methods use the widget without testing for it.
    if (!object().get<Widget>()) throw DataError("a Layout needs a Widget on its object");
}

void Layout::onEnable() {
    LiveList<Layout>::enter(*this);
    // No count equals -1, so the next `layOutIfChanged` lays out again.
    arrangedActive_ = -1;
}

void Layout::onDisable() {
    LiveList<Layout>::leave(*this);
}

void Layout::layOutIfChanged() {
    if (arrangedChildren_ == object().children() && arrangedActive_ == activeChildCount()) return;
    object().get<Widget>()->layOut();
}

int Layout::activeChildCount() const {
    return static_cast<int>(std::ranges::count_if(object().children(), &SceneObject::isActive));
}

void Layout::collectItems() {
    items_.clear();
    for (const SceneObject* child : object().children()) {
        const Ref<Widget> widget = child->isActive() ? child->get<Widget>() : nullptr;
        if (!widget) continue;
        // Inner layouts take their size first, from the innermost outwards, because this one
        // measures them next.
        if (const Ref<Layout> inner = child->get<Layout>()) inner->fitToChildren();
        items_.push_back(widget.get());
    }
}

void Layout::fitToChildren() {
    if (!fit) return;
    collectItems();
    Widget& own = *object().get<Widget>();
    const Vec2 wanted = contentSize(own.width() - padding.total().x) + padding.total();
    for (int axis = 0; axis < 2; ++axis) {
        // Leaves alone an axis that the anchors span, and the cross axis when items stretch to it
        // or the number of grid columns is derived from the width.
        const bool isSetFromOutside = own.anchor.min[axis] != own.anchor.max[axis] ||
                                      (axis != mainAxis() && (stretch || (flow == Flow::grid && columns == 0)));
        if (!isSetFromOutside) own.size[axis] = wanted[axis];
    }
}

Vec2 Layout::largestItem() const {
    Vec2 largest;
    for (const Widget* item : items_) largest = glm::max(largest, item->size);
    return largest;
}

int Layout::columnsIn(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because the last column needs none: a width of 320 with items of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. The lower limit of 1 prevents a division by
    // zero.
    return std::max(1, static_cast<int>((width + spacing.x) / std::max(largestItem().x + spacing.x, 1.F)));
}

Vec2 Layout::contentSize(float width) const {
    if (items_.empty()) return {};
    Vec2 size = largestItem();
    if (flow == Flow::grid) {
        const int across = std::min(columnsIn(width), countOf(items_));
        // Rows round up: 7 items, 3 across, make (7 + 2) / 3 = 3 rows.
        return Vec2(across, (countOf(items_) + across - 1) / across) * (size + spacing) - spacing;
    }
    const int axis = mainAxis();
    // Starts one gap short, as each item adds one: 50 and 30 with gaps of 10 make 90.
    size[axis] = -spacing[axis];
    for (const Widget* item : items_) size[axis] += item->size[axis] + spacing[axis];
    return size;
}

void Layout::arrange(const Bounds2& bounds) {
    collectItems();
    if (flow == Flow::grid) {
        arrangeGrid(padding.inside(bounds));
    } else {
        arrangeLine(padding.inside(bounds));
    }
    arrangedChildren_ = object().children();
    arrangedActive_ = activeChildCount();
}

void Layout::arrangeLine(const Bounds2& room) {
    const int axis = mainAxis();
    float shares = 0;
    for (const Widget* item : items_) shares += item->grow;
    // The width passed matters to grids alone, so 0 will do. With 200 of room and 90 of content,
    // 110 is shared by `grow`, or placed around the items by `align` if none grows.
    const float spare = room.size()[axis] - contentSize(0)[axis];
    // Distances count from the left of a row, and from the top of a column.
    float distance = shares > 0 ? 0 : spare * (axis == 0 ? align.middle().x : 1 - align.middle().y);
    for (Widget* item : items_) {
        Vec2 size = stretch ? room.size() : item->size;
        size[axis] = item->size[axis] + (shares > 0 ? spare * item->grow / shares : 0);
        Vec2 min = room.min + (room.size() - size) * align.middle();
        // Replaces the aligned position on the main axis. With y up, a column works down from the
        // top, so the item's height comes off too.
        min[axis] = axis == 0 ? room.min.x + distance : room.max.y - distance - size.y;
        item->placeAt({min, min + size});
        distance += size[axis] + spacing[axis];
    }
}

void Layout::arrangeGrid(const Bounds2& room) {
    const Vec2 cell = largestItem();
    const Vec2 block = contentSize(room.size().x);
    const Vec2 topLeft = room.min + (room.size() - block) * align.middle() + Vec2(0, block.y);
    // Not limited to the number of items, unlike in `contentSize`, so a short single row is
    // aligned as a block.
    const int across = columnsIn(room.size().x);
    for (int i = 0; i < countOf(items_); ++i) {
        // With 3 across, item 4 is in column 1, row 1. Cells of 100 by 40 and gaps of 10 put its
        // centre 160 right of the corner and 70 down, the y being flipped below.
        const Vec2 fromCorner = Vec2(i % across, i / across) * (cell + spacing) + cell / 2.F;
        items_[i]->placeAt(Bounds2::around(topLeft + fromCorner * Vec2(1, -1), stretch ? cell : items_[i]->size));
    }
}

}  // namespace engine
