#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Element.h"

namespace engine {

/// Moves `content` within its own rectangle, and masks it: by dragging, by the wheel, and to keep the selection in
/// view.
class ScrollView : public Mask, public DragHandler {
public:
    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    bool followSelection = true;
    /// Optional: its anchors show which part is in view, and it hides while all is.
    Ref<Widget> thumb;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void setHorizontalPosition(float position) { setPosition(0, position); }
    void setVerticalPosition(float position) { setPosition(1, position); }
    /// Scrolls at once, as little as brings `item` into view.
    void reveal(const SceneObject& item);
    void turnWheel(float notches);

    void checkData() const override;
    void onBeginDrag(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onEndDrag(const Pointer& pointer) override;

protected:
    void onLateUpdate() override;
    void onDisable() override;
    bool blocksByDefault() const override { return true; }

private:
    Bounds2 boundsOf(const Widget& widget) const;
    Vec2 hiddenSize() const;
    Vec2 moveToReveal(const SceneObject& item) const;
    void setPosition(int axis, float position);
    void moveBy(Vec2 move);
    void followNewSelection();
    void placeThumb();

    /// What is left of a fling or of the way to the selection, in canvas units.
    Vec2 glide_;
    bool dragging_ = false;
    Ref<SceneObject> followed_;
};

}  // namespace engine
