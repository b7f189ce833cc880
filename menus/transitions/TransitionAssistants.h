#pragma once

#include "core/Game.h"

namespace engine {
class Widget;
}

namespace QX::Generics {

/// The target of an animated transition's events.
class TransitionAnimAssistant : public Component {
public:
    float sfxTransitionVolume = 0.75F;

    void TransitionPart1Ended();
    void TransitionPart2Ended();
    bool PlaySfx(int value);
};

/// Steps for a scripted transition. Each starts half a second's wipe, which ends its part of the transition.
class TransitionAssistantHorizontal : public Component {
public:
    Ref<Widget> objTransition_01;

    bool Part_01_LeftToRight();
    bool Part_02_LeftToRight();
    bool Part_01_RightToLeft();
    bool Part_02_RightToLeft();

    Routine Part1(std::function<void(bool)> callback, Vec2 pivotStart, Vec2 pivotEnd, float scaleStart, float scaleEnd,
                  float speed);

private:
    bool cover(Vec2 from);
    bool uncover(Vec2 towards);
};

}  // namespace QX::Generics
