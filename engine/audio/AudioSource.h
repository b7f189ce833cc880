#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips from its object's place. What is playing follows the engine's real-time clock, with or without a sound
/// device and at any time scale. Everything stops when the source is disabled, and nothing starts until it is live.
class AudioSource : public Component {
public:
    /// One clip on its way through.
    struct Voice {
        Asset<AudioClip> clip;
        /// Changes whenever the voice starts or jumps.
        std::uint64_t id = 0;
        double position = 0;
        float volume = 1;
        bool isOneShot = false;
    };

    /// What the next `play` plays.
    Asset<AudioClip> clip;
    MixerGroup group;
    /// Heard clamped to 0..1.
    float volume = 1;
    /// The speed of play.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// 0 is heard alike everywhere, 1 from the object's direction and distance.
    float spatialBlend = 0;
    /// In space it is at full volume up to the first, and fades to nothing at the second.
    float minDistance = 30;
    float maxDistance = 600;

    /// Starts `clip` afresh: from its beginning, or from where `setTime` put it while it was stopped.
    void play();
    void playClip(Asset<AudioClip> newClip);
    /// Plays `shot` once, over whatever else is playing. An empty one plays nothing.
    void playOneShot(Asset<AudioClip> shot, float volumeScale = 1);
    /// These three act on the one-shots too.
    void stop();
    void pause();
    void resume();
    /// True while the clip or a one-shot is playing; false while paused.
    bool isPlaying() const { return !paused_ && !voices_.empty(); }

    /// The position in the clip, in seconds.
    float time() const;
    void setTime(float position);

    const std::vector<Voice>& voices() const { return voices_; }
    /// Paused by itself or by the listener.
    bool isHeld() const;
    void advance(float realSeconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Voice> voices_;
    float startTime_ = 0;
    bool paused_ = false;
};

/// Gives `source` that clip and volume and plays it. Does nothing when scene data left either out.
void playOn(Ref<AudioSource> source, const Asset<AudioClip>& clip, float volume = 1);

}  // namespace engine
