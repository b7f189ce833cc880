#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CurrentText;

/// What the events of a countdown, and of the finish, can call.
class CountdownAssistant : public Component {
public:
    /// The congratulation's scale over its one second.
    Curve animCurve;

    void StepCongratulation(Ref<CurrentText> txtCountdown);

    /// Hooks that a countdown may name. Its numbers and beeps come from scene data, so they have nothing to do.
    void Step3(int /*PlayerNumber*/) {}
    void Step2(int /*PlayerNumber*/) {}
    void Step1(int /*PlayerNumber*/) {}
    void StepGO(int /*PlayerNumber*/) {}
    void SquareAnim(int /*PlayerNumber*/) {}
    void PlayAudioClip(int /*aClipID*/) {}

private:
    Routine scaleRoutine(Ref<SceneObject> text);
};

}  // namespace QX::Generics
