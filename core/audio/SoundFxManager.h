#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QX::Generics {

/// A pool of sources for one-shot sounds, each switched off while idle. `playSfx(id)` is the short way to it.
class SoundFxManager : public Component {
public:
    static inline Ref<SoundFxManager> instance;

    std::vector<Ref<AudioSource>> listAudioSourceCards;

    /// The sound is dropped when every source is busy.
    void Play(const Asset<AudioClip>& newClip, float newVolume = 1);
    /// One of `clips`, at random.
    void PlayRandomAudioList(const std::vector<Asset<AudioClip>>& clips, float newVolume = 1);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
