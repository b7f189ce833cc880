#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace QX::Generics {

/// What a title's underline and strip share: a delay, then phases that follow a curve and hold during a pause.
class TitleEffect : public Component {
public:
    /// A phase takes twice the square of `scaleSpeed`, in seconds.
    float scaleSpeed = 0.5F;
    float delay = 0;
    Curve scaleCurve = Curve::linear();
    float t = 0;

    /// A custom event.
    void StopScale();

protected:
    /// Runs `t` from 0 to `length` in a step every `framesAStep` frames, and hands the curve's value to `apply`.
    Routine runPhase(float length, int framesAStep, std::function<void(float)> apply);
};

/// An underline that grows, and then grows as much again while a side line fades.
class DisText : public TitleEffect {
public:
    Ref<Widget> rectGrp;
    Vec2 initSizeDelta{0};
    bool disableLeftLineAtTheEnd = false;
    Ref<Image> rightLine;

    /// Custom events. `value` is the width after the first phase.
    void NewScale(float value) { startRoutine(grow(value)); }
    void InitScale(float value);
    /// A page's initialisation step: shows the underline as it ends.
    bool BInitTitleScale(float value);

private:
    Routine grow(float width);
    void setLineAlpha(float alpha);
};

/// Slides a strip by moving its pivot.
class StripFx : public TitleEffect {
public:
    Ref<Widget> rect;
    Vec3 refRectPivot{0};
    Vec3 targetRectPivot{0};

    /// Custom events.
    void NewScale(float /*value*/) { startRoutine(slide()); }
    void InitScale();

private:
    Routine slide();
};

}  // namespace QX::Generics
