#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Moves a widget between the places of two others, except during a pause.
class UITranslation : public Component {
public:
    Ref<SceneObject> rect, posStart, posEnd;
    Curve curve = Curve::linear();
    bool bLoop = true;
    /// A run takes the square of this, in seconds.
    float loopDuration = 1;
    bool bAutoStart = true;

    /// Starts a run afresh.
    void RectTranslation();
    void checkData() const override;

private:
    void onFirstRun() override;
    Routine run();
};

}  // namespace QX::Generics
