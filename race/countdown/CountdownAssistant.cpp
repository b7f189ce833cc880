/*
 * Shows a congratulation and scales it along a curve for one second of unpaused time, while the
 * other registered hooks do nothing.
 */
#include "race/countdown/CountdownAssistant.h"

#include "core/idioms/Unpaused.h"
#include "core/text/CurrentText.h"

namespace QX::Generics {

namespace {
constexpr TextRef kCongratulation{0, 181};
constexpr float kCongratulationSeconds = 1;
}  // namespace

REGISTER(CountdownAssistant) {
    FIELDS(animCurve);
    METHODS(StepCongratulation, Step3, Step2, Step1, StepGO, SquareAnim, PlayAudioClip);
}

void CountdownAssistant::StepCongratulation(Ref<CurrentText> txtCountdown) {
    txtCountdown->showText(kCongratulation);
    startRoutine(scaleRoutine(txtCountdown->object()));
}

Routine CountdownAssistant::scaleRoutine(Ref<SceneObject> text) {
    for (UnpausedTimer timer(kCongratulationSeconds); timer.tick();) {
        text->setLocalScale({Vec2(animCurve.evaluate(timer.elapsed())), 1});
        co_await nextFrame();
    }
    // Hides the text whatever value the curve ends on. The object stays active, so the next call
    // only has to scale it up again.
    text->setLocalScale(Vec3(0));
}

}  // namespace QX::Generics
