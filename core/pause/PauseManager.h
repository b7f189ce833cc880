#pragma once

#include "core/Game.h"

namespace engine {
class AudioSource;
}

namespace QX::Generics {

/// Keeps the sounds and particles of its object going through a pause.
class IgnorePause : public Component {};

/// A scene's pause flag, and what scene data wires to pausing and resuming. Rules read the flag by `isGamePaused()`.
class PauseManager : public Component {
public:
    struct C_Pause {
        std::string m_Name;
        SceneEvent<> m_Pause;
        SceneEvent<> m_Unpause;
    };

    static inline Ref<PauseManager> instance;

    bool Bool_IsGamePaused = false;
    /// Both carry the number of the pause pair.
    Event<int> OnPause;
    Event<int> OnUnPause;
    /// Whether the current phase of the race may be paused.
    bool isPauseModeEnable = false;
    std::vector<C_Pause> listOfPause;

    void PauseGame(int selectedPause);
    void UnpauseGame(int SelectedUnpause);
    void bPauseGame_Bool_IsGamePaused() { Bool_IsGamePaused = true; }
    void UnpauseGame_Bool_IsGamePaused() { Bool_IsGamePaused = false; }
    void PauseChangeAnimatorSpeed(float _speed);
    void PauseAudio(bool b_PauseAudio);
    void PauseParticle(bool b_PauseParticle);

private:
    void onCreate() override;
    void onDestroy() override;

    std::vector<Ref<AudioSource>> heldSounds_;
};

}  // namespace QX::Generics
