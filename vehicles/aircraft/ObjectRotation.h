#pragma once

#include "core/Game.h"

namespace QX::VYR {

class AirplaneController;

/// Spins a propeller about its z axis: always, or on an aircraft while that is under power.
class ObjectRotation : public Component {
public:
    /// Its own object when left out.
    Ref<SceneObject> trans;
    /// Degrees a second.
    float speed = 1000;
    Ref<AirplaneController> airplaneController;

protected:
    void onFirstRun() override;
    void onUpdate() override;
};

}  // namespace QX::VYR
