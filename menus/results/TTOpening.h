#pragma once

#include "core/Game.h"

namespace engine {
class Widget;
}

namespace QX::Generics {

/// Animates the time trial's result: it opens the name entry, and later folds that away and presents the result.
class TTOpening : public Component {
public:
    /// A phase lasts this many seconds squared, and so does the delay.
    float scaleSpeed = 0.5F;
    float delay = 0;
    Curve scaleCurve = Curve::linear();
    /// The name entry, its part that folds away, and the result's panel.
    Ref<Widget> rectGrp;
    Ref<Widget> rectGrp2;
    Ref<Widget> rectGrp3;
    Ref<SceneObject> btnPlayAgain;
    Ref<SceneObject> rectTime;
    Ref<SceneObject> rectName;
    Ref<SceneObject> line;

    void NewScale(float value);
    void InitScale();
    bool BInitTitleScale();
    void StepTwo();

private:
    Routine open();
    Routine close();
    Routine presentResult();
    Routine waitForDelay() const;
    /// Takes `value` along the curve.
    Routine animate(float& value, float from, float to, float lengthInPhases = 1) const;
    Routine animateScale(Ref<SceneObject> target, Vec2 from, Vec2 to) const;
    void resetTitleScales();
};

}  // namespace QX::Generics
