/*
 * Keeps the list of voices that each source is playing and moves their positions on by real time,
 * whether or not an output exists. At most one voice is the source's clip; the others are
 * one-shots that overlap it. An output reads the list and takes a new voice id as the sign to
 * start playing from the voice's position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"

namespace engine {

REGISTER(AudioSource) {
    FIELDS(clip, group, volume, pitch, loop, playOnEnable, spatialBlend, minDistance, maxDistance);
    METHODS(play, playClip, stop, pause, resume);
}

namespace {

/// Moves the sources on at the start of a frame, so that a sound begun during one is heard from its first sample.
class Playback : public Service {
public:
    Playback() {
        world().on(Phase::Input).subscribe(*this, [] {
            for (AudioSource* source : LiveList<AudioSource>::all()) source->advance(realDeltaTime());
        });
    }

    // Counts before returning, so 0 is never given out and can stand for no voice.
    std::uint64_t newVoiceId() { return ++lastVoiceId_; }

private:
    std::uint64_t lastVoiceId_ = 0;
};

std::uint64_t newVoiceId() {
    return service<Playback>().newVoiceId();
}

}  // namespace

void AudioSource::play() {
    if (!isLive()) return;
    // Only the clip's own voice is replaced; one-shots go on, and they resume too if the source
    // was paused.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.isOneShot; });
    paused_ = false;
    // The start time is used up here, so the next `play` begins at 0 unless `setTime` is called
    // again.
    if (clip) voices_.push_back({clip, newVoiceId(), std::exchange(startTime_, 0.F)});
}

void AudioSource::playClip(Asset<AudioClip> newClip) {
    clip = std::move(newClip);
    play();
}

void AudioSource::playOneShot(Asset<AudioClip> shot, float volumeScale) {
    if (shot && isLive()) voices_.push_back({std::move(shot), newVoiceId(), 0, volumeScale, true});
}

void AudioSource::stop() {
    voices_.clear();
    startTime_ = 0;
    paused_ = false;
}

void AudioSource::pause() {
    // Pausing a silent source has no effect, so it does not hold back a one-shot played later.
    paused_ = !voices_.empty();
}

void AudioSource::resume() {
    paused_ = false;
}

float AudioSource::time() const {
    const auto voice = std::ranges::find(voices_, false, &Voice::isOneShot);
    return voice != voices_.end() ? static_cast<float>(voice->position) : startTime_;
}

void AudioSource::setTime(float position) {
    const auto voice = std::ranges::find(voices_, false, &Voice::isOneShot);
    if (voice == voices_.end()) {
        startTime_ = std::max(position, 0.F);
        return;
    }
    voice->position = std::max(position, 0.F);
    // Without a new id an output would go on from the old place. A position past the end is
    // wrapped or dropped by the next `advance`.
    voice->id = newVoiceId();
}

bool AudioSource::isHeld() const {
    return paused_ || AudioListener::isPaused();
}

void AudioSource::advance(float realSeconds) {
    if (voices_.empty() || isHeld()) return;
    for (Voice& voice : voices_) {
        // Positions are in seconds of the clip: 0.02 s at pitch 1.5 moves it by 0.03. A negative
        // pitch stands still.
        voice.position += realSeconds * std::max(pitch, 0.F);
        // With a length of 2, 2.03 becomes 0.03, so a looping voice stays below the length and
        // survives the removal that follows.
        if (loop && !voice.isOneShot) voice.position = std::fmod(voice.position, voice.clip->length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->length(); });
}

void AudioSource::onEnable() {
    LiveList<AudioSource>::enter(*this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    LiveList<AudioSource>::leave(*this);
    stop();
}

void playOn(Ref<AudioSource> source, const Asset<AudioClip>& clip, float volume) {
    if (!source || !clip) return;
    source->volume = volume;
    source->playClip(clip);
}

}  // namespace engine
