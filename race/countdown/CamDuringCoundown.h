#pragma once

#include "core/idioms/BoolStep.h"
#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Runs one of the scene's lists of camera steps, which show the players their aircraft during the countdown.
class CamDuringCoundown : public Component {
public:
    struct methodParams {
        StepList methodsList;
    };

    static inline Ref<CamDuringCoundown> instance;

    std::vector<methodParams> multiMethodsList;

    /// Starts the presentation and answers true at once.
    bool BVehiclePresentationCountdown(int listID);

private:
    void onCreate() override;
};

/// The steps of those lists: two views of a second each, then back behind the aircraft.
class CamDuringCoundownAssistant : public PairStepComponent {
public:
    bool Step0NewCameraPosition();
    bool Step1NewCameraPosition();
    bool BNewCameraMode();
};

}  // namespace QX::Generics
