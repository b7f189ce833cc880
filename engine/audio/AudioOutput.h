#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Makes the world's sources heard, at the end of every frame. Made after the world, and gone before it.
/// Without a sound device it says so once and does nothing more.
class AudioOutput : public Tracked {
public:
    enum class Device { Speakers, Loopback };

    explicit AudioOutput(Device device = Device::Speakers);
    ~AudioOutput() override;

    bool isOpen() const { return mix_ != nullptr; }
    /// True while a clip that has been asked for is still being synthesised.
    bool isPreparing() const;
    /// The next stretch of a loopback device's mix, left and right interleaved.
    std::vector<float> render(float seconds);

private:
    class Mix;
    std::unique_ptr<Mix> mix_;
};

}  // namespace engine
