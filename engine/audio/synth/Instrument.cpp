/*
 * Mixes the tones of an instrument into a single note signal.
 */
#include "engine/audio/synth/Instrument.h"

#include "engine/reflect/Register.h"

namespace engine {

REGISTER(Instrument) {
    FIELDS(tones);
}

Signal Instrument::play(float noteFrequency, float seconds) const {
    Signal note;
    for (const Tone& tone : tones) {
        const Signal part = tone.play(noteFrequency, seconds);
        // Tones differ in release, and mixInto() drops whatever runs past the target's end.
        note.resize(std::max(note.size(), part.size()));
        mixInto(note, part, 0, 1);
    }
    return note;
}

}  // namespace engine
