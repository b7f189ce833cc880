#pragma once

#include <memory>
#include <vector>

namespace engine {

/// An open OpenAL device whose context is current.
class SoundDevice {
public:
    /// Both are empty when there is no such device.
    static std::unique_ptr<SoundDevice> openSpeakers();
    static std::unique_ptr<SoundDevice> openLoopback();
    ~SoundDevice();

    /// For the loopback device: left and right interleaved.
    std::vector<float> render(float seconds) const;

private:
    struct Handles;

    static std::unique_ptr<SoundDevice> start(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
