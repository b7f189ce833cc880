#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Runs its methods whenever its vehicle enters a boost zone, whoever flies it.
class AIBooster : public Component {
public:
    StepList methodsList;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace QX::Generics
