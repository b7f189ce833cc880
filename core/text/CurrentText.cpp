/*
 * Resolves a label's text from its stored reference or list of parts and puts it in a text widget,
 * whole or through a routine that adds a few letters at a time. The setters store what is shown
 * before they write it, so that UpdateText can build it again when the language changes.
 * Letter-by-letter writing also drives a flag on InfoPlayerQX, which is set from the caller's
 * argument at the start and cleared at the end.
 */
#include "core/text/CurrentText.h"

#include "core/idioms/Unpaused.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/Text.h"

namespace QX::Generics {

namespace {

constexpr char kLineBreak = '|';
constexpr std::string_view kNotFollowing = "needs 'bUpdateDependingLanguage: false', since code writes it";

/// Takes up to `count` UTF-8 characters off the front of `rest`.
std::string takeLetters(std::string_view& rest, int count) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx. For C3 A9, the
    // letter é, C3 masks to C0 and starts a letter, while A9 masks to 80 and belongs to it.
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    std::size_t end = 0;
    // Each turn takes one lead byte and the bytes that continue it, so a character is not cut in
    // half. When fewer than `count` are left, it takes what there is.
    for (; count > 0 && end < rest.size(); --count) {
        for (++end; end < rest.size() && continuesLetter(rest[end]);) ++end;
    }
    std::string letters(rest.substr(0, end));
    std::ranges::replace(letters, kLineBreak, '\n');
    rest.remove_prefix(end);
    return letters;
}

}  // namespace

REGISTER(CurrentText) {
    FIELDS(tab, _WhichTextData, _Entry, text, TextsList, sentenceSpeedDuration, sentenceHowManyLetter, bBypass,
           bUpdateDependingLanguage);
    METHODS(showText, showString);
}

void CurrentText::checkData() const {
    if (!TextsList.empty() && tab != kComposed) throw DataError("a CurrentText with a TextsList needs 'tab: 1'");
}

void CurrentText::onCreate() {
    const bool isWrittenAlready = static_cast<bool>(widget_);
    // A widget that is already known means that other code wrote to this label before it was
    // created, and the label's own data must not replace those words.
    if (!isWrittenAlready && (text.isGiven() || !TextsList.empty())) UpdateText();
}

void CurrentText::onFirstRun() {
    if (!bBypass) aSource = object().get<AudioSource>();
}

void CurrentText::onDisable() {
    // The gate outlives the scene, and must not stay closed for a sentence that will never end.
    if (std::exchange(isWriting_, false) && InfoPlayerQX::instance)
        InfoPlayerQX::instance->b_IsSentenceInProcess = false;
}

void CurrentText::NewTextWithSpecificID(int newID, int textFolder) {
    if (bBypass) return;
    select({textFolder, newID});
    write(object(), resolvedText(false), false);
}

void CurrentText::NewTextWithSpecificID_LetterByLetter(int newID, int textFolder, const Asset<AudioClip>& aClip,
                                                       bool b_IsSentenceInProcess) {
    if (bBypass) return;
    select({textFolder, newID});
    startRoutine(writeLetters(resolvedText(false), aClip, b_IsSentenceInProcess));
}

// Under bBypass the list is still stored, but UpdateText returns before it writes.
void CurrentText::NewTextManageByScript(std::vector<TextEntry> newTextList, bool AutoSpaceBetweenTwoText) {
    tab = kComposed;
    TextsList = std::move(newTextList);
    UpdateText(AutoSpaceBetweenTwoText);
}

void CurrentText::NewTextManageByScript_LetterByLetter(std::vector<TextEntry> newTextList, bool AutoSpaceBetweenTwoText,
                                                       const Asset<AudioClip>& aClip, bool b_IsSentenceInProcess) {
    if (bBypass) return;
    tab = kComposed;
    TextsList = std::move(newTextList);
    UpdateText(AutoSpaceBetweenTwoText, true, aClip, b_IsSentenceInProcess);
}

void CurrentText::showString(const std::string& value) {
    tab = kComposed;
    // The string becomes the only part of a composed text, so a later UpdateText writes the same
    // words in any language.
    TextsList.assign(1, TextEntry(value));
    UpdateText();
}

void CurrentText::UpdateText(bool AutoSpaceBetweenTwoText, bool bSentence, const Asset<AudioClip>& aClip,
                             bool b_IsSentenceInProcess) {
    if (bBypass) return;
    // A sentence still being written would otherwise go on adding its letters to the new text.
    stopRoutines();
    if (bSentence) {
        startRoutine(writeLetters(resolvedText(AutoSpaceBetweenTwoText), aClip, b_IsSentenceInProcess));
    } else {
        write(object(), resolvedText(AutoSpaceBetweenTwoText), false);
    }
}

void CurrentText::DisplayTextComponent(SceneObject& refObjTxt, const std::string& txtToDisplay, bool b_LetterByLetter) {
    if (bBypass) return;
    // Reported once for each component, however often it is written to; the text is shown all the
    // same.
    if (bUpdateDependingLanguage && !std::exchange(hasReportedWriter_, true))
        logError("{} {}", object().path(), kNotFollowing);
    write(refObjTxt, txtToDisplay, b_LetterByLetter);
}

void CurrentText::write(SceneObject& refObjTxt, const std::string& txtToDisplay, bool appends) {
    // The widget is looked up until one is found and then kept. From then on `refObjTxt` has no
    // influence, even if it is another object.
    if (!widget_) widget_ = refObjTxt.get<Text>();
    if (!widget_) return;
    if (!appends) widget_->text.clear();
    widget_->text += txtToDisplay;
}

void CurrentText::select(TextRef reference) {
    tab = kOneText;
    _WhichTextData = reference.listID;
    _Entry = reference.EntryID;
}

std::string CurrentText::resolvedText(bool withSpaces) const {
    if (tab == kOneText) return TextRef{_WhichTextData, _Entry}.text();
    std::string whole;
    for (int i = 0; i < countOf(TextsList); ++i) {
        // The parts 'Lap' and '2' give 'Lap 2' with spaces and 'Lap2' without. A single reference
        // has returned above, so the flag does not matter there.
        if (withSpaces && i > 0) whole += ' ';
        whole += TextsList[i].text();
    }
    return whole;
}

Routine CurrentText::writeLetters(std::string sentence, Asset<AudioClip> clip, bool closesGate) {
    InfoPlayerQX::instance->b_IsSentenceInProcess = closesGate;
    isWriting_ = true;
    write(object(), "", false);
    // Rounded up, and at least one letter, so that each step gets further: 1 gives 2 letters a
    // step, 0.5 also gives 2, and 0 or less gives 1.
    const int lettersAStep = 1 + std::max(0, static_cast<int>(std::ceil(sentenceHowManyLetter)));
    // This view needs `sentence` to stay alive and unchanged across the waits, which is why the
    // routine takes the string by value.
    std::string_view rest = sentence;
    for (int step = 0; !rest.empty(); ++step) {
        for (UnpausedTimer timer(sentenceSpeedDuration); timer.tick() || isGamePaused();) co_await nextFrame();
        // A break at the front takes a silent step of its own. With 2 letters a step, 'AB|C' is
        // written as 'AB' with a sound, a line break without one, then 'C' with a sound, since
        // steps 0 and 2 are even.
        const bool isBreak = rest.front() == kLineBreak;
        if (!isBreak && step % 2 == 0) playTypingSound(clip);
        write(object(), takeLetters(rest, isBreak ? 1 : lettersAStep), true);
        co_await nextFrame();
    }
    isWriting_ = false;
    InfoPlayerQX::instance->b_IsSentenceInProcess = false;
}

void CurrentText::playTypingSound(const Asset<AudioClip>& clip) {
    // Without an AudioSource on the object the letters appear silently. A caller that gives no
    // clip gets the source's own.
    if (aSource) playOn(aSource, clip ? clip : aSource->clip, aSource->volume);
}

void checkWrittenByCode(const std::vector<Ref<CurrentText>>& labels) {
    // Empty references are skipped, and the first label that follows the language ends the check.
    for (const Ref<CurrentText>& label : labels) {
        if (label && label->bUpdateDependingLanguage)
            throw DataError(fmt::format("{} {}", label->object().path(), kNotFollowing));
    }
}

}  // namespace QX::Generics
