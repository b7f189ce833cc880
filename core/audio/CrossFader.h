#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QX::Generics {

/// A ring of audio sources, each on an object of its own, that take turns. Fades run on game time.
class CrossFader : public Component {
public:
    static constexpr int kNone = -1;
    static constexpr float kFromTheStart = -1;

    std::vector<Ref<AudioSource>> ListAudioSource;
    int currentAudioSource = kNone;
    bool b_IsFading = false;
    /// Volume over 0..1.
    std::vector<Curve> listAnimationCurves;

    /// Empty while nothing plays.
    Ref<AudioSource> currentSource() const;
    void checkData() const override;

protected:
    /// Without a clip, the next source takes the one of `fallbacks` that has its own index.
    void startNextSource(Asset<AudioClip> clip, const std::vector<Asset<AudioClip>>& fallbacks, float position);
    Routine crossFade(float speed, int curve);
    Routine fadeOut(float speed, int curve);
};

}  // namespace QX::Generics
