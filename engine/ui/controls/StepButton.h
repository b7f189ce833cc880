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
};

}  // namespace engine
