#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Opens the leaderboard page, steps through the tracks, and feeds it their records.
class LeaderboardAssistant : public Component {
public:
    static constexpr int kNoSpecificTrack = -1;

    void OpenLeaderboardPage() { open(kNoSpecificTrack); }
    void OpenCurrentTimeTrialLeaderboard();
    void SetupNewTheLeaderboard(int direction) { SetupNewTheLeaderboardPart2(direction, kNoSpecificTrack); }
    void SetupNewTheLeaderboardPart2(int direction, int specificID);
    void DisplayTimeTrialLeaderboard();
    /// A step for a page that holds a leaderboard of its own.
    bool showCurrentTrack();

private:
    void open(int position);
};

/// An example of a leaderboard whose records come from elsewhere: wire it to a style's `setupLeaderboard`.
class LeaderboardDisplayCustom : public Component {
public:
    void DisplayCustomLeaderboard();
};

/// Its counterpart for `savePlayerTimeAndName`. It only logs what it would store.
class LeaderboardSaveCustom : public Component {
public:
    void CustomSave();
};

}  // namespace QX::Generics
