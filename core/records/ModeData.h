#pragma once

#include "core/idioms/Selection.h"
#include "core/text/TextRef.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

/// What the modes that race on one chosen track have in common.
struct TrackModeData : Record {
    bool bDisplayTrackUsingTrackListOrder = true;
    std::vector<int> customTrackList;
    bool winCoinsAfterRace = true;

    Selection order() const;
};

struct ArcadeModeData : TrackModeData {
    int howManyVehicleByRace = 8;
};

struct TimeTrialModeData : TrackModeData {};

/// The championships, each a series of races.
struct ChampionshipModeData : Record {
    using Texts = TextRef;

    struct TrackParams {
        int TrackID = 0;
        int AI_Difficulty = 0;
        int howManyVehicleByRace = 8;
        bool UnlockTrackOnArcadeMode = true;
        bool UnlockTrackOnTimeTrialMode = true;
        int winCoinsTrack = 1000;
    };

    struct _Championship {
        /// Its name, how to unlock it, and a comment.
        std::vector<Texts> listTexts{{}, {}, {}};
        std::vector<TrackParams> listTrackParams;
        Asset<Picture> championshipIcon;
        bool Unlock = true;
        bool bUnlockANewChampionship = true;
        int whichChampionshipToUnlock = 0;
        int whichPlayerPosToUnlock = 0;
        bool winCoinsChampionship = true;
        /// Coins by final standing.
        std::vector<int> listChampionshipCoins;
    };

    std::vector<int> pointsWinDependingFinalPosition;
    std::vector<_Championship> listOfChampionship;
    bool bDisplayChampionshipUsingListOrder = true;
    std::vector<int> customChampionshipList;

    Selection order() const {
        return {bDisplayChampionshipUsingListOrder, customChampionshipList, countOf(listOfChampionship)};
    }
};

}  // namespace QX::Generics
