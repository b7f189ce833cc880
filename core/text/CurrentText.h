#pragma once

#include "core/text/TextRef.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace QX::Generics {

/// Fills the text widget beside it, in the player's language, at once or letter by letter.
/// One whose data gives `text` or `TextsList` shows it as soon as it is created.
class CurrentText : public Component {
public:
    static constexpr int kOneText = 0;
    static constexpr int kComposed = 1;

    int tab = kOneText;
    int _WhichTextData = 0;
    int _Entry = 0;
    TextField text{_WhichTextData, _Entry};
    std::vector<TextEntry> TextsList;
    float sentenceSpeedDuration = 0.01F;  // seconds between letter steps
    float sentenceHowManyLetter = 1;      // extra letters in each step
    bool bBypass = false;
    bool bUpdateDependingLanguage = true;

    /// Note the order: the id comes first.
    void NewTextWithSpecificID(int newID, int textFolder);
    void NewTextWithSpecificID_LetterByLetter(int newID, int textFolder, const Asset<AudioClip>& aClip = {},
                                              bool b_IsSentenceInProcess = true);
    void NewTextManageByScript(std::vector<TextEntry> newTextList, bool AutoSpaceBetweenTwoText = true);
    void NewTextManageByScript_LetterByLetter(std::vector<TextEntry> newTextList, bool AutoSpaceBetweenTwoText = true,
                                              const Asset<AudioClip>& aClip = {}, bool b_IsSentenceInProcess = true);
    void UpdateText(bool AutoSpaceBetweenTwoText = true, bool bSentence = false, const Asset<AudioClip>& aClip = {},
                    bool b_IsSentenceInProcess = true);
    /// Writes the widget found on `refObjTxt` at the first use; `b_LetterByLetter` appends. Code that writes words of
    /// its own here needs a label that a change of language leaves alone, and an error says so.
    void DisplayTextComponent(SceneObject& refObjTxt, const std::string& txtToDisplay, bool b_LetterByLetter = false);

    /// Short forms: a reference, and a string that a change of language leaves as it is.
    void showText(TextRef reference) { NewTextWithSpecificID(reference.EntryID, reference.listID); }
    void showString(const std::string& value);
    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    void onDisable() override;
    void select(TextRef reference);
    std::string resolvedText(bool withSpaces) const;
    Routine writeLetters(std::string sentence, Asset<AudioClip> clip, bool closesGate);
    void playTypingSound(const Asset<AudioClip>& clip);
    void write(SceneObject& refObjTxt, const std::string& txtToDisplay, bool appends);

    Ref<AudioSource> aSource;
    Ref<Text> widget_;
    bool isWriting_ = false;
    bool hasReportedWriter_ = false;
};

/// For a component whose labels it fills with words of its own: throws `DataError` for one that follows the language,
/// since a change of language would put the label's own text reference in their place.
void checkWrittenByCode(const std::vector<Ref<CurrentText>>& labels);

}  // namespace QX::Generics
