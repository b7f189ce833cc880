#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Asset.h"
#include "engine/scene/World.h"

namespace engine {

inline constexpr int kSampleRate = 32000;
/// Far beyond the longest sound (12 s) and tune (43 s) that the game ships, and short enough to synthesise in memory.
inline constexpr float kLongestClipSeconds = 120;

/// Sound that is ready to play, its channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;
};

/// A sound of data/sounds ("click") or a tune of data/music ("music/menu"). Loading one only reads its description.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> load(const std::string& name);
    virtual ~AudioClip() = default;

    /// In seconds.
    virtual float length() const = 0;
    virtual bool isMusic() const = 0;
    /// Slow, and safe to call from any thread.
    virtual Samples synthesise() const = 0;
    /// Throws `DataError` when the description makes no sense.
    virtual void check() const = 0;
};

/// The clips that the world has loaded, in that order: what an output will be asked to play.
struct LoadedClips : Service {
    std::vector<std::shared_ptr<const AudioClip>> clips;
};

}  // namespace engine
