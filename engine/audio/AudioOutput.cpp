/*
 * Matches the voices of live sources to a fixed set of OpenAL sources once per drawn frame, and
 * again when the application pauses or resumes. Each update marks the channels whose voices can
 * still be heard, starts channels for new voices, and then lets every unmarked channel fade and
 * fall free. Voices keep their own positions, so one that gets a channel late joins at the point
 * it has reached.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/output/Audibility.h"
#include "engine/audio/output/ClipBuffers.h"
#include "engine/audio/output/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

constexpr std::size_t kChannelCount = 48;
/// A quieter voice takes no channel.
constexpr float kFaintestGain = 0.0005F;
constexpr float kLowestPitch = 0.05F;

/// One of the device's sources, and the voice that it is playing.
struct Channel {
    ALuint source = 0;
    // 0 means none; voice ids begin at 1.
    std::uint64_t voice = 0;
    bool isWanted = false;
    bool isFading = false;

    // Has to run in every update in which the voice is heard, since `endFrame` clears the mark and
    // lets an unmarked channel go.
    void tune(const AudioSource& owner, const AudioSource::Voice& played, Audibility heard) {
        isWanted = true;
        alSourcef(source, AL_GAIN, heard.gain * played.volume);
        alSourcef(source, AL_PITCH, std::max(owner.pitch, kLowestPitch));
        alSourcei(source, AL_LOOPING, owner.loop && !played.isOneShot);
        // Places the sound on a circle of radius 1 in front, so that panning does not change its
        // distance: a pan of 0.6 gives a depth of -0.8. The inner `max` keeps the root real if the
        // pan goes slightly past 1.
        alSource3f(source, AL_POSITION, heard.pan, 0, -std::sqrt(std::max(0.F, 1 - heard.pan * heard.pan)));
    }

    void start(const AudioSource::Voice& played, ALuint buffer) {
        voice = played.id;
        // OpenAL refuses a new buffer on a source that is playing.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(played.position));
        alSourcePlay(source);
    }

    /// A voice that has gone gets one frame at no volume, over which the device fades it, so that it does not click.
    void endFrame() {
        if (std::exchange(isWanted, false)) return;
        // The update after the fade began: the voice is already 0, so the channel stops here and
        // is free from then on.
        if (std::exchange(isFading, false)) alSourceStop(source);
        if (std::exchange(voice, 0) == 0) return;
        alSourcef(source, AL_GAIN, 0);
        isFading = true;
    }

    bool isFree() const { return voice == 0 && !isFading; }
};

}  // namespace

/// Keeps the device's channels in step with the voices that can be heard.
class AudioOutput::Mix {
public:
    explicit Mix(std::unique_ptr<SoundDevice> opened) : device(std::move(opened)) {
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }
    ~Mix() {
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    }

    void update() {
        buffers.update();
        // While paused nothing is marked, so `endFrame` silences every channel in use.
        if (!engine::device().isPaused()) soundSources();
        for (Channel& channel : channels_) channel.endFrame();
    }

    // Declared before `buffers` and so destroyed after them; the OpenAL sources go earlier still,
    // in the destructor's body.
    std::unique_ptr<SoundDevice> device;
    ClipBuffers buffers;

private:
    void soundSources() {
        for (const AudioSource* source : LiveList<AudioSource>::all()) {
            if (source->voices().empty() || source->isHeld()) continue;
            const Audibility heard = Audibility::of(*source);
            for (const AudioSource::Voice& voice : source->voices()) {
                if (heard.gain * voice.volume >= kFaintestGain) sound(*source, voice, heard);
            }
        }
    }

    void sound(const AudioSource& source, const AudioSource::Voice& voice, Audibility heard) {
        // A voice that jumped has a new id and finds no match here: it starts on another channel
        // while the old one fades.
        auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
        if (channel != channels_.end()) return channel->tune(source, voice, heard);

        // Asked for before a channel is sought, so the request is made even when all are taken.
        // Without a buffer or a channel the voice is tried again in the next update.
        const ALuint buffer = buffers.bufferOf(*voice.clip);
        channel = std::ranges::find_if(channels_, &Channel::isFree);
        if (buffer == 0 || channel == channels_.end()) return;
        // Tuned before it starts, so the first sample already has the right volume and place.
        channel->tune(source, voice, heard);
        channel->start(voice, buffer);
    }

    std::array<Channel, kChannelCount> channels_;
};

AudioOutput::AudioOutput(Device device) {
    auto opened = device == Device::Speakers ? SoundDevice::openSpeakers() : SoundDevice::openLoopback();
    if (!opened) {
        logWarning("No sound device was found: the game runs silent.");
        return;
    }
    mix_ = std::make_unique<Mix>(std::move(opened));
    world().on(Phase::Draw).subscribe(*this, [this] { mix_->update(); });
    // No frame runs while the application is paused, and the loops would play on.
    engine::device().pauseChanged.subscribe(*this, [this](bool) { mix_->update(); });
}

// Defined here because `Mix` is incomplete in the header, where `unique_ptr` could not delete it.
AudioOutput::~AudioOutput() = default;

bool AudioOutput::isPreparing() const {
    return mix_ && mix_->buffers.isBusy();
}

std::vector<float> AudioOutput::render(float seconds) {
    return mix_ ? mix_->device->render(seconds) : std::vector<float>();
}

}  // namespace engine
