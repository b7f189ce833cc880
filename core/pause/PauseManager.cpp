/*
 * Pauses and resumes a scene through separate methods for the events, the flag, the animators, the
 * sounds and the particles. PauseGame and UnpauseGame only raise events and leave
 * Bool_IsGamePaused alone, so whatever is wired to them must call the rest.
 */
#include "core/pause/PauseManager.h"

#include "core/idioms/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QX::Generics {

namespace {

template <class T>
std::vector<Ref<T>> findPausable() {
    std::vector<Ref<T>> found = findComponents<T>();
    // An IgnorePause on the same object exempts the component; one on a parent is not looked for.
    std::erase_if(found,
                  [](const Ref<T>& one) { return static_cast<bool>(one->object().template get<IgnorePause>()); });
    return found;
}

}  // namespace

REGISTER(IgnorePause) {}

REGISTER(PauseManager::C_Pause) {
    FIELDS(m_Name, m_Pause, m_Unpause);
}

REGISTER(PauseManager) {
    FIELDS(Bool_IsGamePaused, isPauseModeEnable, listOfPause);
    METHODS(PauseGame, UnpauseGame, bPauseGame_Bool_IsGamePaused, UnpauseGame_Bool_IsGamePaused,
            PauseChangeAnimatorSpeed, PauseAudio, PauseParticle);
}

void PauseManager::onCreate() {
    keepFirst(instance, *this);
}

// Some of them outlive the scene, which may be left during a pause.
void PauseManager::onDestroy() {
    for (const Ref<AudioSource>& source : heldSounds_) {
        if (source && !source->isDoomed()) source->resume();
    }
}

void PauseManager::PauseGame(int selectedPause) {
    OnPause.raise(selectedPause);
    // A number outside the list still reaches the OnPause listeners, but has no pair to raise.
    if (hasIndex(listOfPause, selectedPause)) listOfPause[selectedPause].m_Pause.raise();
}

void PauseManager::UnpauseGame(int SelectedUnpause) {
    OnUnPause.raise(SelectedUnpause);
    if (hasIndex(listOfPause, SelectedUnpause)) listOfPause[SelectedUnpause].m_Unpause.raise();
}

void PauseManager::PauseChangeAnimatorSpeed(float _speed) {
    // IgnorePause does not exempt animators, and the given speed replaces whatever each one had.
    for (const Ref<Animator>& animator : findComponents<Animator>()) animator->speed = _speed;
}

void PauseManager::PauseAudio(bool b_PauseAudio) {
    heldSounds_ = findPausable<AudioSource>();
    for (const Ref<AudioSource>& source : heldSounds_) b_PauseAudio ? source->pause() : source->resume();
    // Once resumed, nothing is held, so onDestroy has nothing left to resume.
    if (!b_PauseAudio) heldSounds_.clear();
}

void PauseManager::PauseParticle(bool b_PauseParticle) {
    for (const Ref<ParticleSystem>& particles : findPausable<ParticleSystem>()) {
        if (b_PauseParticle) {
            particles->pause();
        } else if (particles->isPaused()) {
            // Only paused systems are played, or resuming would also start those that were stopped
            // before the pause.
            particles->play();
        }
    }
}

}  // namespace QX::Generics
