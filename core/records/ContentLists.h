#pragma once

#include "core/text/TextRef.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

/// The power-ups, by power-up id.
struct PowerUpsDatas : Record {
    struct PowerUp {
        std::string name;
        Asset<Picture> spPowerUp;
        Asset<Template> powerUpPrefab;
        /// How the HUD names it, and its colour there.
        TextRef label;
        Color color;
    };

    std::vector<PowerUp> listPowerUps;
};

/// The gifts of the reward page.
struct RewardListData : Record {
    struct RewardParams {
        std::string name;
        Asset<Picture> img;
        Asset<Template> giftPrefab;
    };

    std::vector<RewardParams> rewardParamsList;
    int sfxID = 1;
};

/// Each player's colour.
struct VehicleUIColorsDatas : Record {
    std::vector<Color> listVehicleUIColorsDatas;

    /// The colours repeat for a longer roster.
    Color colorOf(int rosterIndex) const {
        return listVehicleUIColorsDatas.at(wrapIndex(rosterIndex, countOf(listVehicleUIColorsDatas)));
    }
};

}  // namespace QX::Generics
