#pragma once

#include "core/Game.h"

namespace engine {
class CanvasGroup;
}

namespace QX::VYR {

/// A player's boundary warning: blinks the canvas group on its object. Its first child is the sign itself.
class WarningSignal : public Component {
public:
    /// The player that it serves.
    int ID = 0;
    Ref<CanvasGroup> cG;
    /// 0 far from the boundary, 1 at it.
    float warningSpeed = 1;
    float offset = 2;
    float warningMaxSpeed = 4;
    /// The alpha that it is heading for.
    int target = 0;

    void checkData() const override;

protected:
    void onFirstRun() override;
    void onUpdate() override;
};

}  // namespace QX::VYR
