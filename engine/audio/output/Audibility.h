#pragma once

namespace engine {

class AudioSource;

/// How a source reaches the nearest listener, after its volume, its group and its distance.
struct Audibility {
    float gain = 0;
    /// -1 is left, 1 right.
    float pan = 0;

    static Audibility of(const AudioSource& source);
};

}  // namespace engine
