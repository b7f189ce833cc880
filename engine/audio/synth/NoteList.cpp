/*
 * Parses the text of note and chord lists, word by word. For notes, addStep() turns each word into
 * new notes, an extension or a rest and moves on by one step, while read() checks that the bars
 * are equally long. Bad input is reported through node.fail(). Pitches are semitone numbers until
 * frequencyOf() turns them into hertz.
 */
#include "engine/audio/synth/NoteList.h"

#include <array>
#include <cmath>

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

namespace engine {

namespace {

using Note = NoteList::Note;

constexpr int kOctave = 12;
constexpr int kHighestRoot = 5;
constexpr int kConcertPitch = 69;
constexpr float kConcertFrequency = 440;
constexpr float kSoftHit = 0.5F;
// A letter's index is its distance from C in semitones, the spaces standing for the black keys: E
// is 4, F is 5.
constexpr std::string_view kLetters = "C D EF G A B";
// Scale degrees as written; the index here is what Chord::tone() takes, so 8 becomes place 3, the
// root an octave up.
constexpr std::array kChordDegrees{1, 3, 5, 8, 10, 12, 15};

std::vector<std::string> wordsOf(const Node& node) {
    std::string text = node.text();
    std::ranges::replace(text, '\n', ' ');
    std::vector<std::string> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

/// Takes a letter and its sharp or flat off the front of `word`, and gives their semitones from C.
int takeLetter(std::string_view& word, const Node& node) {
    const std::size_t letter = word.empty() ? kLetters.npos : kLetters.find(word.front());
    if (letter == kLetters.npos) node.fail("\"" + std::string(word) + "\" is not a note");
    word.remove_prefix(1);
    const int shift = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(shift));
    return static_cast<int>(letter) + shift;
}

Note readNote(const std::string& word, const Node& node) {
    if (word == "x" || word == "o") return {Note::Kind::Hit, 0, word == "x" ? 1 : kSoftHit};
    if (const int place = indexOf(kChordDegrees, parseInt(word).value_or(0)); place >= 0) {
        return {Note::Kind::ChordTone, place};
    }
    std::string_view rest = word;
    const int letter = takeLetter(rest, node);
    const std::optional<int> octave = parseInt(rest);
    if (!octave) node.fail("the note \"" + word + "\" has no octave");
    return {Note::Kind::Pitch, octaveStart(*octave) + letter};
}

void addStep(NoteList& list, const std::string& word, const Node& node) {
    if (word == "-") {
        // Lengthens just the notes that end at this step, all of them in a chord; after a rest a
        // dash therefore adds silence.
        for (Note& note : list.notes) note.steps += note.step + note.steps == list.steps;
    } else if (word != ".") {
        for (const std::string& name : split(word, '+'))
            list.notes.emplace_back(readNote(name, node)).step = list.steps;
    }
    ++list.steps;
}

}  // namespace

void NoteList::read(const Node& node, const ReadContext&) {
    *this = {};
    int bars = 0;
    int barSteps = 0;
    for (const std::string& word : wordsOf(node)) {
        if (word != "|") {
            addStep(*this, word, node);
            continue;
        }
        if (++bars == 1) barSteps = steps;
        if (steps != bars * barSteps) node.fail("bar " + std::to_string(bars) + " is not as long as the first");
    }
    // The last bar has no closing bar line, hence the extra one: two lines with 4 steps a bar need
    // 12 steps.
    if (steps == 0 || (bars > 0 && steps != (bars + 1) * barSteps)) node.fail("the last bar has the wrong length");
}

int ChordList::Chord::tone(int place) const {
    // Place 4 in a major chord is the third an octave up: 4 + 12 = 16 semitones above the root.
    const std::array triad{0, isMinor ? 3 : 4, 7};
    return root + triad[place % triad.size()] + place / countOf(triad) * kOctave;
}

void ChordList::read(const Node& node, const ReadContext&) {
    chords.clear();
    for (const std::string& word : wordsOf(node)) {
        std::string_view rest = word;
        const int root = takeLetter(rest, node);
        if (!rest.empty() && rest != "m") node.fail("\"" + word + "\" is not a major or minor chord");
        // Roots above F move down an octave, which keeps them from -6 to 5: G is -5, not 7.
        chords.push_back({root > kHighestRoot ? root - kOctave : root, rest == "m"});
    }
}

int octaveStart(int octave) {
    return (octave + 1) * kOctave;
}

float frequencyOf(int pitch) {
    return kConcertFrequency * std::exp2(static_cast<float>(pitch - kConcertPitch) / kOctave);
}

}  // namespace engine
