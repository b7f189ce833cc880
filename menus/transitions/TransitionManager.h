#pragma once

#include "core/steps/MethodList.h"

namespace engine {
class Animator;
}

namespace QX::Generics {

/// Covers the screen for a page switch (part 1) and uncovers it again (part 2). The gate is closed meanwhile.
class TransitionManager : public Component {
public:
    static constexpr int kAnimated = 1;

    struct Multimethods {
        std::string _Name;
        /// `kAnimated` is played by `_animator`, any other by the two lists.
        int whichTransitionType = 0;
        StepList methodsListPart1;
        StepList methodsListPart2;
        Ref<Animator> _animator;
        bool bPauseAnimatorUntilNewPageIsDisplayed = true;
    };

    static inline Ref<TransitionManager> instance;

    std::vector<Multimethods> listMultiMethods;
    Ref<SceneObject> objCanvasTransition;
    int currentTransition = 0;
    bool isTransitionPart1Progress = false;
    bool isTransitionPart2Progress = false;

    Routine Transition(int selectedTransition, bool b_IsAnimation);
    void TransitionPart1Ended();
    void TransitionPart2Ended();
    void UnPauseAnimation();
    bool isAnimated(int transition) const { return listMultiMethods.at(transition).whichTransitionType == kAnimated; }
    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    const Multimethods& current() const { return listMultiMethods.at(currentTransition); }
    void playAnimation();
    Routine playLists();
    Routine closeAnimation();
};

}  // namespace QX::Generics
