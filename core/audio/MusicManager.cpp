#include "core/audio/MusicManager.h"

#include "core/audio/AudioLists.h"
#include "core/idioms/Singleton.h"
#include "core/idioms/Sounds.h"

namespace QX::Generics {

namespace {

constexpr int kMenuMusic = 1;

}  // namespace

REGISTER(MusicManager) {
    BASE(CrossFader);
}

REGISTER(AudioAssistant) {
    METHODS(PlayMenuMusic);
}

void MusicManager::onCreate() {
    keepFirst(instance, *this);
}

void MusicManager::MCrossFade(float crossFadeSpeed, const Asset<AudioClip>& newClip, int whichAnimCurve,
                              float aStartPosition) {
    // A clip that is on its way out may be asked for again, as when a race restarts.
    const Ref<AudioSource> source = currentSource();
    if (source && (!source->isPlaying() || (currentAudioClip && source->clip == newClip))) return;

    stopRoutines();
    currentAudioClip = newClip;
    startNextSource(newClip, MusicList::instance->ListAudioClip, aStartPosition);
    startRoutine(crossFade(crossFadeSpeed, whichAnimCurve));
}

void MusicManager::MFadeOut(float crossFadeSpeed, int whichAnimCurve) {
    stopRoutines();
    currentAudioClip = nullptr;
    startRoutine(fadeToSilence(crossFadeSpeed, whichAnimCurve));
}

Routine MusicManager::fadeToSilence(float speed, int curve) {
    co_await fadeOut(speed, curve);
    // A cross-fade that this one cut short has left its outgoing source playing.
    for (const Ref<AudioSource>& source : ListAudioSource) source->object().setActive(false);
    currentAudioSource = kNone;
    b_IsFading = false;
}

bool AudioAssistant::PlayMenuMusic() {
    playMusic(kMenuMusic);
    return true;
}

}  // namespace QX::Generics
