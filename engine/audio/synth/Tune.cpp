/*
 * Plays a tune's lines into a stereo recording and masters it as a loop. For each line, add()
 * repeats the pattern over its bars, and play() makes or reuses each note and mixes it into the
 * channels, the reverb send and an echo. finish() needs all lines in place: it adds the reverb to
 * each side, folds the tail over the beginning and scales both channels together.
 */
#include "engine/audio/synth/Tune.h"

#include <map>

#include "engine/audio/synth/Mastering.h"
#include "engine/base/Lists.h"
#include "engine/reflect/Register.h"

namespace engine {

REGISTER(Tune::Line) {
    FIELDS(instrument, notes, stepsPerBar, from, to, octave, volume, pan, reverb, echo);
}
REGISTER(Tune) {
    FIELDS(tempo, loudness, chords, lines);
}

namespace {

using Note = NoteList::Note;

constexpr double kBeatsPerBar = 4;
// Three quarters of a beat, as a share of a bar: 0.1875.
constexpr double kEchoBars = 0.75 / kBeatsPerBar;
constexpr float kEchoPan = 0.7F;
constexpr double kTailSeconds = 3;
/// The part of its steps for which a note is held, so that a repeated one is heard anew.
constexpr double kGate = 0.92;

/// The left and right channels of a tune while its lines are played into them.
class Recording {
public:
    explicit Recording(const Tune& tune)
        : tune_(tune), send_(sampleCount(tune.length() + kTailSeconds)), channels_(2, send_) {}

    void add(const Tune::Line& line) {
        // The key leaves out the instrument, so notes of the line before must not be found here.
        notes_.clear();
        const int end = line.to.value_or(tune_.barCount()) * line.stepsPerBar;
        // Bars in the data count from 1 and the last is included: from 2 to 3 at 4 steps a bar
        // covers steps 4 to 11. A pattern with no steps would never end, which check() rules out.
        for (int start = (line.from - 1) * line.stepsPerBar; start < end; start += line.notes.steps) {
            for (const Note& note : line.notes.notes) {
                if (start + note.step < end) play(line, note, start + note.step);
            }
        }
    }

    Samples finish() {
        for (int side = 0; side < countOf(channels_); ++side) {
            // Before the fold, so that the hall's ring also laps over the beginning.
            addReverb(channels_[side], send_, 1, side);
            foldTail(channels_[side], sampleCount(tune_.length()));
        }
        return master(channels_, tune_.loudness);
    }

private:
    void play(const Tune::Line& line, const Note& note, int step) {
        const double stepSeconds = tune_.barSeconds() / line.stepsPerBar;
        const float frequency = frequencyIn(line, note, step / line.stepsPerBar);
        Signal& sound = notes_[{frequency, note.steps}];
        if (sound.empty())
            sound = line.instrument->play(frequency, static_cast<float>(note.steps * stepSeconds * kGate));

        const float gain = line.volume * note.strength;
        const int start = sampleCount(step * stepSeconds);
        place(sound, start, gain, line.pan);
        if (line.reverb > 0) mixInto(send_, sound, start, gain * line.reverb);
        if (line.echo <= 0) return;
        // The echo lands on the other side: a pan of 0.3 sends it to -0.7, and a pan of 0 does
        // too.
        place(sound, start + sampleCount(kEchoBars * tune_.barSeconds()), gain * line.echo,
              -std::copysign(kEchoPan, line.pan));
    }

    float frequencyIn(const Tune::Line& line, const Note& note, int bar) const {
        if (note.kind == Note::Kind::Hit) return 1;
        if (note.kind == Note::Kind::Pitch) return frequencyOf(note.value);
        return frequencyOf(octaveStart(line.octave) + tune_.chords.chords[bar].tone(note.value));
    }

    void place(const Signal& sound, int start, float gain, float pan) {
        // Equal power: in the middle both channels get 0.707, and the squares of the two gains add
        // up to 1 at each pan.
        const float angle = (pan + 1) * kPi / 4;
        mixInto(channels_[0], sound, start, gain * std::cos(angle));
        mixInto(channels_[1], sound, start, gain * std::sin(angle));
    }

    const Tune& tune_;
    Signal send_;
    std::vector<Signal> channels_;
    /// A line plays few different notes many times, so each is made once: by frequency and steps.
    std::map<std::pair<float, int>, Signal> notes_;
};

}  // namespace

double Tune::barSeconds() const {
    return kBeatsPerBar * 60 / tempo;
}

int Tune::barCount() const {
    return countOf(chords.chords);
}

Samples Tune::synthesise() const {
    Recording recording(*this);
    for (const Line& line : lines) recording.add(line);
    return recording.finish();
}

void Tune::check() const {
    // barSeconds() divides by the tempo, so this comes before the length.
    if (tempo <= 0 || barCount() == 0) throw DataError("a tune needs a tempo and chords");
    if (length() > kLongestClipSeconds) {
        throw DataError(fmt::format("a tune lasts {} s at most, and its tempo and chords make {:.0f} s",
                                    kLongestClipSeconds, length()));
    }
    for (const Line& line : lines) {
        if (!line.instrument || line.notes.steps == 0 || line.stepsPerBar <= 0) {
            throw DataError("a line needs an instrument, notes and steps");
        }
        // An open end reads as 0 and passes; add() puts the last bar in its place.
        if (line.from < 1 || line.to.value_or(0) > barCount()) throw DataError("a line runs outside the tune's bars");
    }
}

}  // namespace engine
