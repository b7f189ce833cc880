#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

/// A button for one of a row of choices. Left and right, or a swipe, step through them and keep the selection here.
class StepButton : public Button, public DragHandler {
public:
    SceneEvent<> onPrevious;
    SceneEvent<> onNext;

    bool takeMove(Vec2 direction) override;
    void onEndDrag(const Pointer& pointer) override;
    void onPointerClick(const Pointer& pointer) override;

private:
    /// How far right the pointer has gone since its press; 0 when that is too little for a swipe.
    float swipeOf(const Pointer& pointer) const;
};

}  // namespace engine
