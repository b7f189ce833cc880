#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Runs a scene's initialisation list. A scene that `IntroInfo` or `LoadScene` starts clears `b_Auto`.
class SceneInitManager : public Component {
public:
    static inline Ref<SceneInitManager> instance;

    StepList methodsList;
    bool b_Auto = true;
    bool b_IsInitDone = true;
    bool b_Test = false;
    bool bAllowTransition = false;

    Routine CallAllTheMethodsOneByOne();
    /// For whoever brings the scene in: runs the list, or waits for it when the scene runs it by itself.
    Routine initialise();
    bool Test_01() const;
    bool Test_02() const;

    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    Routine startByItself();
};

}  // namespace QX::Generics
