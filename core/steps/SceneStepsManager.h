#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Runs a scene's flow as numbered steps. In a race the sequence is the game mode; the menus use `kMenuSequence`.
class SceneStepsManager : public Component {
public:
    static constexpr int kKeep = -100;
    static constexpr int kMenuSequence = 4;

    struct C_MethodLists {
        std::string b_StepName;
        bool b_Bypass = false;
        /// Starts by itself when the step before it ends.
        bool B_AutoStart = false;
        StepList methodsList;
    };

    struct C_SceneStepsList {
        std::string sName;
        std::vector<C_MethodLists> SceneStepsMultiList;
    };

    static inline Ref<SceneStepsManager> instance;

    int currentStepSequence = 0;
    /// The next step to run.
    int currentStep = 0;
    /// Cleared when a run ends, even if that run has chained into the next step.
    bool b_IsSceneStepManagerRunning = false;
    std::vector<C_SceneStepsList> SceneStepsList;

    bool NextStep(int StepSequence = kKeep, int StepID = kKeep);
    /// The short form for scene data.
    bool runNextStep() { return NextStep(); }
    Routine NextStepCallAllTheMethodsOneByOne();

    void checkData() const override;

private:
    void onCreate() override;
    const C_MethodLists* pendingStep() const;
};

}  // namespace QX::Generics
