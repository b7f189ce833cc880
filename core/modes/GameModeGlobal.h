#pragma once

#include "core/text/TextRef.h"

namespace QX::Generics {

/// What all the game modes share: the next race's track and roster.
class GameModeGlobal : public Component {
public:
    static inline Ref<GameModeGlobal> instance;

    /// The vehicle id of each roster index, human players first.
    std::vector<int> vehicleIDList;
    /// A scene name.
    std::string currentSelectedTrack;
    int lastSelectedMenuPage = 0;
    /// By roster index: -1, -2 for the players, then rows of the computer pilots' names.
    std::vector<int> vehicleNames;

    void Init(const std::string& sData);
    void GenerateNameList();

private:
    void onCreate() override;
};

/// The name of the pilot at that roster index.
TextRef racerName(int rosterIndex);

}  // namespace QX::Generics
