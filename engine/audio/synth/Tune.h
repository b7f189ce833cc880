#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/NoteList.h"

namespace engine {

/// A clip of data/music: bars of four beats, one for each chord, that loop without a seam. It has two channels.
class Tune : public AudioClip {
public:
    /// One instrument's notes, repeated to fill its bars.
    struct Line {
        Asset<Instrument> instrument;
        NoteList notes;
        int stepsPerBar = 8;
        /// The first and last bar, from 1.
        int from = 1;
        std::optional<int> to;
        /// Of its chord tones.
        int octave = 4;
        float volume = 1;
        /// -1 is left, 1 right.
        float pan = 0;
        float reverb = 0;
        /// The level of a repeat on the other side, three quarters of a beat later.
        float echo = 0;
    };

    /// Beats a minute.
    float tempo = 120;
    float loudness = -12;
    ChordList chords;
    std::vector<Line> lines;

    double barSeconds() const;
    int barCount() const;
    float length() const override { return static_cast<float>(barSeconds() * barCount()); }
    bool isMusic() const override { return true; }
    Samples synthesise() const override;
    void check() const override;
};

}  // namespace engine
