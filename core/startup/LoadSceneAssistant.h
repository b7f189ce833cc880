#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// The steps of the scene loader's pre-load lists.
class LoadSceneAssistant : public PairStepComponent {
public:
    bool A_S100_HideMouse();
    bool A_S101_ShowLoadingScreen();
    bool A_S102_CheckIfLoadingScreenIsDisplayed() const;
    /// Done when the fade has ended, which takes game time. -1 fades the music out.
    bool PlayLoadingPageMusic(int ID) { return step(changeMusic(ID)); }
    /// The time scale outlives the scene, and may have been left at 0 by a pause.
    bool restoreTimeScale();

private:
    Routine changeMusic(int id);
};

}  // namespace QX::Generics
