#pragma once

#include "core/text/TextRef.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

/// The race tracks, by track index.
struct TracksData : Record {
    using Texts = TextRef;

    struct leaderboardEntry {
        std::string name;
        int time = 0;  // milliseconds
    };

    struct trackParams {
        /// The folder and id of its name; `name` in data.
        int selectedListMultiLanguage = 0;
        int NameIDMultiLanguage = 0;
        std::string sceneName;
        bool isUnlockedArcade = true;
        bool isUnlockedTimeTrial = true;
        int aIDifficulty = 0;
        Asset<Picture> trackSprite;
        Asset<Picture> fullScreenSprite;
        std::vector<leaderboardEntry> listLeadeboardEntries;
        /// Coins by final position, the winner's first.
        std::vector<int> listArcadeCoins;
        std::vector<int> listTimeTrialCoins;
        std::vector<Texts> listTexts{{0, 112}, {0, 2}};

        TextRef name() const { return {selectedListMultiLanguage, NameIDMultiLanguage}; }
        void read(const Node& node, const ReadContext& context);
    };

    std::vector<trackParams> listTrackParams;
};

}  // namespace QX::Generics
