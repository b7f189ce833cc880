/*
 * Opens an OpenAL device for the speakers or for rendering into memory, and makes its context
 * current. Both ways in go through start(), which gives the handles to a SoundDevice or, on
 * failure, lets them close whatever was opened. render() is for the loopback device alone.
 */
#include "engine/audio/output/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Tone.h"

namespace engine {

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    explicit Handles(ALCdevice* opened) : device(opened) {}
    ~Handles() {
        // The context has to stop being current before it is destroyed, and the device can be
        // closed once no context is left on it.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

namespace {

/// The system's sound libraries print a page of complaints for each back end that they try in vain.
class QuietErrors {
public:
    QuietErrors() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Without a saved copy stderr could not be restored, so it is then left as it is.
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::openSpeakers() {
    const QuietErrors quiet;
    // A device that takes floating-point samples gets no limiter unless asked, and a fight would clip.
    const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return start(std::make_unique<Handles>(alcOpenDevice(nullptr)), limited);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback() {
    const QuietErrors quiet;
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return start(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), format);
}

std::unique_ptr<SoundDevice> SoundDevice::start(std::unique_ptr<Handles> handles, const int* attributes) {
    if (handles->device) handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    // Audibility already puts the distance into the gain, so OpenAL must not attenuate a second
    // time.
    alDistanceModel(AL_NONE);
    auto device = std::make_unique<SoundDevice>();
    device->handles_ = std::move(handles);
    return device;
}

// Defined here because unique_ptr needs the complete Handles to delete it.
SoundDevice::~SoundDevice() = default;

std::vector<float> SoundDevice::render(float seconds) const {
    const int count = sampleCount(seconds);
    // OpenAL counts in frames, and a stereo frame takes two floats.
    std::vector<float> mix(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(handles_->device, mix.data(), count);
    return mix;
}

}  // namespace engine
