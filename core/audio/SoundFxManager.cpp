/*
 * Plays sound effects through a fixed pool of sources, where an inactive object marks a source as
 * free.
 */
#include "core/audio/SoundFxManager.h"

#include "core/idioms/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace QX::Generics {

namespace {

// Takes its arguments by value because the routine outlives the call that started it.
Routine playOnce(Ref<AudioSource> source, Asset<AudioClip> clip, float volume) {
    source->object().setActive(true);
    playOn(source, clip, volume);
    co_await until([&] { return !source->isPlaying(); });
    // Returns the source to the pool.
    source->object().setActive(false);
}

}  // namespace

REGISTER(SoundFxManager) {
    FIELDS(listAudioSourceCards);
}

void SoundFxManager::onCreate() {
    keepFirst(instance, *this);
}

// When no source is free, the sound is dropped rather than queued.
void SoundFxManager::Play(const Asset<AudioClip>& newClip, float newVolume) {
    const auto idle = std::ranges::find_if(listAudioSourceCards,
                                           [](const Ref<AudioSource>& source) { return !source->object().isActive(); });
    if (idle != listAudioSourceCards.end()) startRoutine(playOnce(*idle, newClip, newVolume));
}

// Idle sources are switched off, so a pick has to go through the pool like any other sound.
void SoundFxManager::PlayRandomAudioList(const std::vector<Asset<AudioClip>>& clips, float newVolume) {
    // An empty list plays nothing; three clips give an index from 0 to 2.
    if (!clips.empty()) Play(clips[rng().range(0, countOf(clips))], newVolume);
}

}  // namespace QX::Generics
