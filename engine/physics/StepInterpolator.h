#pragma once

#include "engine/Engine.h"

namespace engine {

/// For an object without a body whose local pose is changed in the physics steps: shows it between its last two
/// steps, as bodies are shown. The steps still see the true pose; a change from outside them takes effect at once.
class StepInterpolator : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    Pose pose() const { return {object().localPosition(), object().localRotation()}; }
    void setPose(const Pose& value);
    void restoreTruePose();
    void rememberStep();
    void showBetweenSteps();

    Pose previous_;
    Pose latest_;
    Pose shown_;
};

}  // namespace engine
