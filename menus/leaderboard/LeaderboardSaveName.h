#pragma once

#include "core/modes/GameModeTimeTrial.h"

namespace engine {
class Text;
}

namespace QX::Generics {

class CurrentText;
class TTOpening;

/// The end of a time trial: the player spells a name on a letter wheel, and it goes on the track's leaderboard.
class LeaderboardSaveName : public Component {
public:
    using leadEntry = GameModeTimeTrial::leadEntry;

    static inline Ref<LeaderboardSaveName> instance;

    int MaxLetter = 5;
    /// The wheel's characters, of one byte each; an empty one is a space.
    std::vector<std::string> arrChara;
    /// The part of the wheel that shows, and the one among these that is added.
    std::vector<Ref<Text>> txt_Center;
    int OffsetLetter = 4;
    /// The wheel's first position; a negative one is the last character.
    int StartChara = 0;
    Ref<CurrentText> txtPlayerName;
    Ref<CurrentText> txt_Leaderboard_Score;
    Ref<TTOpening> tOpening;
    Ref<SceneObject> objBestScore;
    /// For each track.
    int maxEntries = 30;
    /// Raised when an entry was added.
    SceneEvent<> savePlayerTimeAndName;

    /// "-" is no name.
    std::string sCurrentName;
    int timeScore = 0;  // milliseconds

    bool InitTimeTrialResult();
    void DisplayTimeScore();
    void Display_Next_Letter() { turnWheel(1); }
    void Display_Last_Letter() { turnWheel(-1); }
    void AddLetter();
    void SupprLetter();
    void Validate();
    void SavePlayerTimeAndName();

    /// Sorts by time and keeps the first `maxEntries`; entries of equal times keep their order.
    bool ReOrderLeaderboard();
    bool IsThisScoreAlreadyExist(const leadEntry& newEntry) const;
    int ReturnPlayerPositionInTheLeaderboard(int time) const;
    static int ReturnCurrentTrackID();
    static std::string FormatTimer(int newTime);
    void checkData() const override;

private:
    enum class Step { Naming, Entered };

    void enterAtItsPlace(const leadEntry& entry);

    void onCreate() override;
    void turnWheel(int letters);
    const std::string& letterAt(int widget) const;
    void setName(std::string name);
    /// The name, if the wheel could have spelt it, or no name.
    std::string spellable(std::string storedName) const;

    Step step = Step::Naming;
    /// The character that the wheel's first widget shows.
    int cmpt = 0;
};

}  // namespace QX::Generics
