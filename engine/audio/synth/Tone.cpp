/*
 * Turns a Tone into samples. play() and loop() each set up an Oscillator and run it with an
 * envelope; it retunes pitch and filter once a block, and for each sample makes the wave, filters
 * it and applies the interpolated level. Phase is counted in cycles, not radians. loop() starts
 * before sample 0 and rounds rates to whole cycles so that its ends meet.
 */
#include "engine/audio/synth/Tone.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Lists.h"
#include "engine/math/Random.h"
#include "engine/reflect/Register.h"

namespace engine {

REGISTER_ENUM(Tone::Wave, sine, triangle, saw, square, noise);
REGISTER_ENUM(Tone::Filter, none, low, band, high);
REGISTER(Tone) {
    FIELDS(wave, volume, frequency, glide, modulation, attack, decay, sustain, release);
    FIELDS(filter, cutoff, sweep, resonance, vibrato, tremolo, sway);
}

namespace {

/// Envelopes and filters move once in this many samples.
constexpr int kBlock = 16;
/// Long enough for a filter to forget how it started.
constexpr int kWarmUpSamples = 500 * kBlock;
constexpr float kHighestCutoff = 0.45F * kSampleRate;

float sineOf(double cycles) {
    // Whole cycles are dropped while still in double, or a float would lose the phase in a long
    // sound.
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

float wobble(Vec2 rateAndDepth, double time) {
    return 1 + rateAndDepth.y * sineOf(rateAndDepth.x * time);
}

float settle(Vec2 startAndTime, double time) {
    // The exponent decays, so the distance shrinks in octaves: a start of 2 with time 1 gives 2 at
    // first, 1.29 after a second, and nears 1. Negative warm-up times count as 0.
    return std::pow(startAndTime.x, static_cast<float>(std::exp(-std::max(time, 0.) / startAndTime.y)));
}

/// A saw with its jump rounded off, which would otherwise alias into a harsh whistle.
float saw(double cycles, float step) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    // Within one step of the jump these bend both sides to meet at 0, where the bare ramp would
    // leap from 1 to -1.
    const float after = std::max(0.F, 1 - phase / step);
    const float before = std::max(0.F, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    void tune(float cutoff, float resonance) {
        gain_ = std::tan(kPi * std::clamp(cutoff, 1.F, kHighestCutoff) / kSampleRate);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    float pass(float input, Tone::Filter kind) {
        const float band = scale_ * (first_ + gain_ * (input - second_));
        const float low = second_ + gain_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        if (kind == Tone::Filter::low) return low;
        // Scaled by the damping, the band keeps its centre at the input's level whatever the
        // resonance; high is what low and band leave over.
        return kind == Tone::Filter::band ? damping_ * band : input - damping_ * band - low;
    }

private:
    float gain_ = 0, damping_ = 1, scale_ = 1, first_ = 0, second_ = 0;
};

/// One sounding of a tone. Its noise repeats after `count` samples.
class Oscillator {
public:
    Oscillator(const Tone& tone, double frequency, int count) : tone_(tone), frequency_(frequency), signal_(count) {
        if (tone.wave != Tone::Wave::noise) return;
        // The seed depends on the cutoff, the frequency and the length, so the same sound gets the
        // same noise each time.
        Random random(static_cast<std::uint64_t>(tone.cutoff + frequency) + count);
        for (int i = 0; i < count; ++i) noise_.push_back(random.range(-1.F, 1.F));
    }

    /// The samples before 0 only warm the filter up.
    template <class Envelope>
    Signal run(int first, Envelope envelope) {
        const int count = static_cast<int>(signal_.size());
        const auto levelAt = [&](double time) { return envelope(time) * wobble(tone_.tremolo, time); };
        for (int start = first; start < count; start += kBlock) {
            const double time = static_cast<double>(start) / kSampleRate;
            tune(time);
            // One block's end level is the next one's start level, so the volume moves without
            // steps.
            fill(start, std::min(start + kBlock, count), levelAt(time), levelAt(time + 1. * kBlock / kSampleRate));
        }
        // The signal is given away, so an Oscillator can run once.
        return std::move(signal_);
    }

private:
    void tune(double time) {
        step_ = frequency_ * settle(tone_.glide, time) * wobble(tone_.vibrato, time) / kSampleRate;
        filter_.tune(tone_.cutoff * settle(tone_.sweep, time) * wobble(tone_.sway, time), tone_.resonance);
    }

    void fill(int start, int end, float fromLevel, float toLevel) {
        for (int i = start; i < end; ++i, cycles_ += step_) {
            const float level = lerp(fromLevel, toLevel, static_cast<float>(i - start) / kBlock);
            float value = wave(i, level);
            if (tone_.filter != Tone::Filter::none) value = filter_.pass(value, tone_.filter);
            if (i >= 0) signal_[i] = value * level * tone_.volume;
        }
    }

    float wave(int index, float level) const {
        const auto step = static_cast<float>(step_);
        const Vec2 modulation = tone_.modulation;
        // The depth follows the level, so overtones die away with the note; 2 * kPi turns radians
        // into cycles.
        const double bend = modulation.y > 0 ? modulation.y * level * sineOf(cycles_ * modulation.x) / (2 * kPi) : 0;
        switch (tone_.wave) {
            case Tone::Wave::sine:
                return sineOf(cycles_ + bend);
            case Tone::Wave::triangle:
                return static_cast<float>(4 * std::abs(cycles_ - std::round(cycles_)) - 1);
            case Tone::Wave::saw:
                return saw(cycles_, step);
            case Tone::Wave::square:
                // Two saws half a cycle apart cancel their slopes and leave -1 and 1, with both
                // jumps already rounded.
                return saw(cycles_, step) - saw(cycles_ + 0.5, step);
            case Tone::Wave::noise:
                break;
        }
        // Warm-up indices below 0 wrap to the end of the noise, so a loop's filter begins as its
        // end left it.
        return noise_[wrapIndex(index, countOf(noise_))];
    }

    const Tone& tone_;
    double frequency_;
    Signal signal_;
    Signal noise_;
    SweptFilter filter_;
    double cycles_ = 0;
    double step_ = 0;
};

}  // namespace

int sampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

void mixInto(Signal& target, const Signal& source, int start, float gain) {
    // Negative when start lies past the end, in which case nothing is added; start itself must not
    // be negative.
    const int count = std::min(countOf(source), countOf(target) - start);
    for (int i = 0; i < count; ++i) target[start + i] += source[i] * gain;
}

Signal Tone::play(float noteFrequency, float seconds) const {
    return Oscillator(*this, frequency * noteFrequency, sampleCount(seconds + release)).run(0, [&](double at) {
        const auto time = static_cast<float>(at);
        const float fall = decay > 0 ? lerp(sustain, 1.F, std::exp(-(time - attack) / decay)) : 1;
        // Squared below, so that halfway through the release a quarter of the level is left.
        const float fade = 1 - inverseLerp(seconds, seconds + release, time);
        return (time < attack ? smoothStep(time / attack) : fall) * fade * fade;
    });
}

Signal Tone::loop(float seconds) const {
    // 4.3 Hz over 2 s would be 8.6 cycles; rounding to 9 makes it 4.5 Hz.
    const auto whole = [&](float rate) { return std::round(rate * seconds) / static_cast<double>(seconds); };
    Tone steady = *this;
    for (Vec2* cycle : {&steady.vibrato, &steady.tremolo, &steady.sway}) cycle->x = static_cast<float>(whole(cycle->x));
    return Oscillator(steady, whole(frequency), sampleCount(seconds)).run(-kWarmUpSamples, [](double) { return 1.F; });
}

}  // namespace engine
