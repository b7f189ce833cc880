#pragma once

#include "core/audio/CrossFader.h"

namespace QX::Generics {

/// Plays the music of the race club and its races. `playMusic(id)` is the short way to it.
class MusicManager : public CrossFader {
public:
    static inline Ref<MusicManager> instance;

    /// The clip last asked for; none after a fade-out.
    Asset<AudioClip> currentAudioClip;

    /// Does nothing when that clip is playing already. `aStartPosition` is in seconds.
    void MCrossFade(float crossFadeSpeed, const Asset<AudioClip>& newClip, int whichAnimCurve = 0,
                    float aStartPosition = kFromTheStart);
    void MFadeOut(float crossFadeSpeed = 1, int whichAnimCurve = 0);

private:
    void onCreate() override;
    Routine fadeToSilence(float speed, int curve);
};

/// Offers the menu music as a step.
class AudioAssistant : public Component {
public:
    bool PlayMenuMusic();
};

}  // namespace QX::Generics
