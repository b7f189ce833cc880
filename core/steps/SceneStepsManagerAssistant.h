#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// General steps for a scene's step sequences. Each is done at once.
class SceneStepsManagerAssistant : public Component {
public:
    /// These two start the next step once the current run has ended.
    bool Step1();
    bool Step2() { return Step1(); }
    /// Ends a chain of steps.
    bool Step3() const { return true; }
    /// Unless it is on screen already.
    bool DisplayNewPage(int PageNumber);
    /// The menu page that the player last had open.
    bool DisplayFirstMenuScreen();
    bool PlayMusic(int musicID);
    bool FadeOutVehiclesAudioSources();

private:
    Routine continueAfterThisRun();
};

}  // namespace QX::Generics
