/*
 * Finishes synthesised channels: adds a reverb, folds a tail over the start, and converts to
 * 16-bit samples. The reverb runs parallel echo lines over the sent signal, adds them up and
 * smears the sum through two diffusers in turn. master() picks one scale for all channels, so
 * their balance is kept.
 */
#include "engine/audio/synth/Mastering.h"

#include <array>
#include <limits>
#include <numeric>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Lists.h"

namespace engine {

namespace {

// In samples, with no factors in common, so that the echoes do not pile up into a pitch.
constexpr std::array kEchoDelays{947, 1123, 1289, 1453, 1601};
constexpr std::array kDiffusionDelays{163, 397};
constexpr int kSideOffset = 29;
constexpr float kEchoFeedback = 0.8F;
constexpr float kEchoBrightness = 0.55F;
constexpr float kDiffusion = 0.6F;
/// Keeps a dying echo out of the denormal numbers, which are very slow.
constexpr float kNoiseFloor = 1e-12F;

constexpr int kMomentSamples = kSampleRate / 10;
constexpr float kHighestPeak = 0.89F;

// A feedback delay: each pass round the line returns at 0.8 of its level, and the running average
// in dulled takes off more of the treble every time.
void addEchoes(Signal& wet, const Signal& send, int delay) {
    Signal line(delay);
    float dulled = 0;
    for (int i = 0, slot = 0; i < countOf(wet); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
        wet[i] += line[slot];
        dulled += (line[slot] - dulled) * kEchoBrightness;
        line[slot] = send[i] + dulled * kEchoFeedback + kNoiseFloor;
    }
}

// An all-pass filter, which spreads sound in time but leaves the level of each frequency. An
// impulse of 1 comes out as -0.6 and, one delay later, as 0.64.
void diffuse(Signal& wet, int delay) {
    Signal line(delay);
    for (int i = 0, slot = 0; i < countOf(wet); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
        const float delayed = line[slot];
        line[slot] = wet[i] + delayed * kDiffusion;
        wet[i] = delayed - line[slot] * kDiffusion;
    }
}

float loudestMoment(const Signal& signal) {
    float energy = 0;
    for (int start = 0; start < countOf(signal); start += kMomentSamples / 2) {
        const auto first = signal.begin() + start;
        const auto last = first + std::min(kMomentSamples, countOf(signal) - start);
        energy = std::max(energy, std::inner_product(first, last, first, 0.F));
    }
    return std::sqrt(energy / kMomentSamples);
}

float gainFor(const std::vector<Signal>& channels, float loudness) {
    float peak = kNoiseFloor;
    float moment = kNoiseFloor;
    for (const Signal& channel : channels) {
        for (const float value : channel) peak = std::max(peak, std::abs(value));
        moment = std::max(moment, loudestMoment(channel));
    }
    // The peak limit wins over the wanted loudness; at 0.89 of full scale the casts in master()
    // stay within 16 bits.
    return std::min(decibelsToGain(loudness) / moment, kHighestPeak / peak);
}

}  // namespace

void addReverb(Signal& target, const Signal& send, float amount, int side) {
    // Built apart from target, because target and send may be the same signal.
    Signal wet(send.size());
    for (const int delay : kEchoDelays) addEchoes(wet, send, delay + side * kSideOffset);
    for (const int delay : kDiffusionDelays) diffuse(wet, delay + side * kSideOffset);
    mixInto(target, wet, 0, amount / kEchoDelays.size());
}

void foldTail(Signal& signal, int count) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with a count of 100, sample
    // 250 lands on 50.
    for (int i = count; i < countOf(signal); ++i) signal[i % count] += signal[i];
    signal.resize(count);
}

Samples master(const std::vector<Signal>& channels, float loudness) {
    const float scale = gainFor(channels, loudness) * std::numeric_limits<std::int16_t>::max();
    Samples samples{countOf(channels), {}};
    samples.values.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) samples.values.push_back(static_cast<std::int16_t>(channel[i] * scale));
    }
    return samples;
}

}  // namespace engine
