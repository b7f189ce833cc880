/*
 * Builds a mono effect by summing tones and phrases into one signal, then adds reverb, fades the
 * end and masters the result. synthesise() counts on check() for a usable length and, in each
 * phrase, an instrument and a positive step.
 */
#include "engine/audio/synth/SoundEffect.h"

#include "engine/audio/synth/Mastering.h"
#include "engine/reflect/Register.h"

namespace engine {

REGISTER(SoundEffect::Phrase) {
    FIELDS(instrument, notes, step, volume);
}
REGISTER(SoundEffect) {
    FIELDS(seconds, loop, loudness, reverb, tones, phrases);
}

namespace {

/// The part of a sound over which whatever still rings is faded out.
constexpr float kFadeShare = 0.2F;

void addPhrase(Signal& signal, const SoundEffect::Phrase& phrase) {
    for (const NoteList::Note& note : phrase.notes.notes) {
        // At 1 the instrument's tone frequencies are taken as hertz, as a drum needs.
        const float frequency = note.kind == NoteList::Note::Kind::Pitch ? frequencyOf(note.value) : 1;
        const Signal played = phrase.instrument->play(frequency, phrase.step * static_cast<float>(note.steps));
        mixInto(signal, played, sampleCount(1. * phrase.step * note.step), phrase.volume * note.strength);
    }
}

void fadeOut(Signal& signal) {
    const auto fadeCount = static_cast<int>(kFadeShare * static_cast<float>(signal.size()));
    // Runs backwards from the last sample, which becomes 0: of 10 samples the last two are scaled
    // by 0.5 and 0.
    for (int i = 0; i < fadeCount; ++i) signal.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fadeCount);
}

}  // namespace

Samples SoundEffect::synthesise() const {
    Signal signal(sampleCount(seconds));
    for (const Tone& tone : tones) mixInto(signal, loop ? tone.loop(seconds) : tone.play(1, seconds), 0, 1);
    for (const Phrase& phrase : phrases) addPhrase(signal, phrase);
    if (reverb > 0) addReverb(signal, signal, reverb);
    // A fade would break the join between a loop's end and its beginning.
    if (!loop) fadeOut(signal);
    return master({signal}, loudness);
}

void SoundEffect::check() const {
    // First, since a length too large for a count of samples would read as none.
    if (seconds > kLongestClipSeconds) throw DataError(fmt::format("a sound lasts {} s at most", kLongestClipSeconds));
    if (sampleCount(seconds) <= 0) throw DataError("a sound needs a length");
    // A phrase or an echo would be cut off at the loop's end, as no tail is folded back here.
    if (loop && (reverb > 0 || !phrases.empty())) throw DataError("a loop is made of tones alone");
    for (const Phrase& phrase : phrases) {
        if (!phrase.instrument || phrase.step <= 0) throw DataError("a phrase needs an instrument and a step");
    }
}

}  // namespace engine
