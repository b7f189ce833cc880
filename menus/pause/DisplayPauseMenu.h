#pragma once

#include "vehicles/input/InfoInputs.h"

namespace engine {
class AudioClip;
}

namespace QX::Generics {

/// Pauses or resumes through pause pair 0, unless the page could not follow just now.
void togglePause();

/// The actions that the pause pairs and the pause page call, and the keys that pause.
class DisplayPauseMenu : public Component {
public:
    int escapeButtonID = InputButton::kBack;
    int pauseButtonID = InputButton::kPause;
    /// False leaves the keys out, and the return of the focus with them.
    bool b_EnablePauseModule = true;
    Asset<AudioClip> rememberMusicAudioClip;
    float clipPosition = 0;

    void EnableMenuPage();
    void DisableMenuPage();
    /// Page fades and the music's run on game time: see docs/pages.md before wiring these two.
    void OnPauseTimeScale();
    void OnUnPauseTimeScale();
    void OnPauseAction2();
    void OnUnPauseAction();
    void CusrorVisibility(bool state);
    void MusicMenuPause(int musicID);
    void MusicMenuUnPause();
    /// What the escape and pause keys do.
    void OnPauseAction();
    /// Whether they act now: on the race's own page or the pause page, in a phase that may be paused.
    bool IsPauseAllowed() const;

    void onApplicationPause(bool paused) override;

private:
    void onFirstRun() override;
};

/// Ends a page's custom part.
class PagePauseAssistant : public Component {
public:
    void DisablePausePage();
};

}  // namespace QX::Generics
