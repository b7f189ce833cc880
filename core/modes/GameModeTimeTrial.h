#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The player's place and unlocks in time trial, and the tracks' leaderboards.
class GameModeTimeTrial : public Component {
public:
    struct leadEntry {
        std::string name;
        int time = 0;  // milliseconds
    };

    struct leaderboardByTrack {
        std::vector<leadEntry> listLeadEntry;
    };

    static inline Ref<GameModeTimeTrial> instance;

    /// A carousel position; `selectedTrack` gives the track index.
    int currentSelection = 0;
    std::vector<bool> listTimeTrialTrackState;
    std::vector<leaderboardByTrack> listLeaderboardByTrack;

    bool Init(const std::string& sData);
    bool InitLeaderboards(const std::string& sData);
    std::string SaveLeaderboards() const;
    int selectedTrack() const;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
