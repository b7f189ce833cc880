#pragma once

#include "core/records/ModeData.h"

namespace QX::Generics {

/// The player's championship unlocks and results, and the championship under way.
class GameModeChampionship : public Component {
public:
    static constexpr int kNeverFinished = -1;

    static inline Ref<GameModeChampionship> instance;

    /// A carousel position; `selectedIndex` gives the championship.
    int currentSelection = 0;
    std::vector<bool> listChampionshipState;
    std::vector<int> listChampionshipPosition;
    int currentTrackInTheList = 0;
    /// Points by roster index.
    std::vector<int> listScore;

    bool Init(const std::string& sData);
    int selectedIndex() const;
    const ChampionshipModeData::_Championship& selected() const;
    const ChampionshipModeData::TrackParams& currentRace() const;
    /// The standing of the better player, from 0. A tie goes to the player.
    int playersRank() const;
    /// At the end of a championship: stores that rank, if it is the best so far.
    void keepBestRank();

private:
    void onCreate() override;
};

}  // namespace QX::Generics
