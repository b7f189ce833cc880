#pragma once

#include <string_view>

#include "engine/audio/synth/Tone.h"

namespace engine {

/// Tones that sound together for each note. Those of a drum have their frequencies in hertz.
struct Instrument {
    static constexpr std::string_view kFolder = "music/instruments";

    std::vector<Tone> tones;

    Signal play(float noteFrequency, float seconds) const;
};

}  // namespace engine
