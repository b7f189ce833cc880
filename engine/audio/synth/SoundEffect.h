#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/NoteList.h"

namespace engine {

/// A clip of data/sounds: tones, and phrases played on the music's instruments. It has one channel.
class SoundEffect : public AudioClip {
public:
    struct Phrase {
        Asset<Instrument> instrument;
        NoteList notes;
        /// The seconds of one step.
        float step = 0.1F;
        float volume = 1;
    };

    float seconds = 1;
    /// The tones are steady, and the end runs into the beginning.
    bool loop = false;
    float loudness = -16;
    float reverb = 0;
    std::vector<Tone> tones;
    std::vector<Phrase> phrases;

    float length() const override { return seconds; }
    bool isMusic() const override { return false; }
    Samples synthesise() const override;
    void check() const override;
};

}  // namespace engine
