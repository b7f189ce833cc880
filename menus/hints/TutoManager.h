#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Runs a tutorial's set-up, and remembers on this device that it was shown.
class TutoManager : public Component {
public:
    struct StepParams {
        bool bAutoInit = false;
        SceneEvent<> initStep;
    };

    int ID = 0;
    std::vector<StepParams> tutoList;
    bool bTutoCompleteAutoSave = true;

    void InitTuto();
    void TutoComplete();
    static bool isComplete(int tutorial);
};

/// Marks a hint, which is its object's first child.
class TutoTagID : public Component {
public:
    int ID = 0;
    /// The objects with the hint's `UITranslation` and with its `CurrentText`.
    std::vector<Ref<SceneObject>> objList;
};

}  // namespace QX::Generics
