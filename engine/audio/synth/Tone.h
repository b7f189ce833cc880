#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// One channel of sound at `kSampleRate`, at any level.
using Signal = std::vector<float>;

int sampleCount(double seconds);
/// Adds `source` to `target` from the sample `start` on, as far as it fits.
void mixInto(Signal& target, const Signal& source, int start, float gain);

/// An oscillator through a filter and an envelope: what sounds and instruments are made of. Times are in seconds.
struct Tone {
    enum class Wave { sine, triangle, saw, square, noise };
    enum class Filter { none, low, band, high };

    Wave wave = Wave::sine;
    float volume = 1;
    /// In hertz; or a multiple of the note's, where notes are played.
    float frequency = 1;
    /// The frequency starts at this multiple of itself, and settles with this time constant.
    Vec2 glide{1, 1};
    /// The multiple and the strength of a modulator, which gives a bell's or a piano's overtones.
    Vec2 modulation{0};

    float attack = 0.003F;
    /// The time constant of the fall to `sustain`; 0 for no fall.
    float decay = 0;
    float sustain = 0;
    float release = 0.03F;

    Filter filter = Filter::none;
    float cutoff = 1000;
    /// As `glide`, for the cutoff.
    Vec2 sweep{1, 1};
    float resonance = 0.7F;

    /// A rate in hertz and a depth, for the frequency, the volume and the cutoff.
    Vec2 vibrato{0};
    Vec2 tremolo{0};
    Vec2 sway{0};

    /// A note held for `seconds`, with its release after that.
    Signal play(float noteFrequency, float seconds) const;
    /// A steady stretch whose end runs into its beginning: every rate is rounded to whole cycles.
    Signal loop(float seconds) const;
};

}  // namespace engine
