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

private:
    void onCreate() override;
};

}  // namespace QX::Generics
