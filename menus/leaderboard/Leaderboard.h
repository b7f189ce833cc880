#pragma once

#include "core/Game.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

class CurrentText;

/// Builds a table of records from a flat list of texts.
class Leaderboard : public Component {
public:
    static constexpr int kTimeTrialStyle = 0;

    struct Grp_Score {
        std::string name;
        /// A background, the rank, then the values. A value whose name contains "Time" is in milliseconds.
        Asset<Template> scorePrefab;
        bool b_alternateBackgroundColor = false;
        Color alternateBackgroundColor_Odd{0.5F, 0.5F, 0.5F, 1};
        Color alternateBackgroundColor_Even{1, 1, 1, 1};
        bool b_alternateBackgroundSprite = false;
        Asset<Picture> alternateBackgroundSprite_Odd;
        Asset<Picture> alternateBackgroundSprite_Even;
        int maxEntries = 10;
        /// Raised when another track is chosen.
        SceneEvent<> setupLeaderboard;
    };

    static inline Ref<Leaderboard> instance;

    int pageLeaderboard = 9;
    Ref<SceneObject> objContent;
    /// The title.
    Ref<CurrentText> currentText;
    std::vector<Grp_Score> listGrpScore;
    /// The position, among the time trial's tracks, of the one that is shown.
    int currentSelectedLead = 0;

    void NewLeaderboard(int leaderboardStyle, const std::vector<std::string>& scores, const std::string& leadboardName,
                        bool bFormattedTime);
    static std::string FormatTimer(const std::string& newTime);
    /// The pieces between the "|"; none for an empty text.
    static std::vector<std::string> returnParseString(const std::string& sParams);
    /// Where a leaderboard that has to fetch its records would wait for them.
    static Routine OpenLeaderboardRoutine(int leaderboardStyle, std::vector<std::string> scores,
                                          std::string leadboardName);
    void ExitLeaderboard();
    int shownTrack() const;

    void checkData() const override;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
