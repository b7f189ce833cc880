#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Tone.h"

namespace engine {

/// Adds the sound of a hall around `send` to `target`. Two channels take different `side`s, 0 and 1, to sound wide.
void addReverb(Signal& target, const Signal& send, float amount, int side = 0);
/// Cuts `signal` to `count` samples and lays the rest over its beginning, as it would ring on in a loop.
void foldTail(Signal& signal, int count);
/// Brings the loudest moment to `loudness` (decibels below full scale), or as near as it gets without clipping.
Samples master(const std::vector<Signal>& channels, float loudness);

}  // namespace engine
