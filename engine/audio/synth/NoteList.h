#pragma once

#include <vector>

#include "engine/reflect/ValueType.h"

namespace engine {

/// Notes in equal steps: "C5 - . E5+G5 | 1 5 x o". docs/sound-and-motion.md has the notation.
struct NoteList {
    struct Note {
        enum class Kind { Pitch, ChordTone, Hit };

        Kind kind = Kind::Hit;
        /// A pitch in semitones, 69 being A4; or a tone's place in its chord, 0 being the root.
        int value = 0;
        float strength = 1;
        int step = 0;
        int steps = 1;
    };

    std::vector<Note> notes;
    int steps = 0;

    void read(const Node& node, const ReadContext& context);
};

/// One major or minor chord a bar: "C G Am F".
struct ChordList {
    struct Chord {
        /// Semitones from C, kept near it so that the accompaniment does not leap about.
        int root = 0;
        bool isMinor = false;

        /// In semitones from C, for a tone's place in the chord.
        int tone(int place) const;
    };

    std::vector<Chord> chords;

    void read(const Node& node, const ReadContext& context);
};

/// The pitch of the C that begins an octave.
int octaveStart(int octave);
float frequencyOf(int pitch);

}  // namespace engine
