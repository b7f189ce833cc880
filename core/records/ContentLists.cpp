/*
 * Registers the fields by which power-ups, rewards and player colours are read from data; a member
 * left out of FIELDS is not listed there.
 */
#include "core/records/ContentLists.h"

#include "engine/ui/graphics/Picture.h"

namespace QX::Generics {

REGISTER(PowerUpsDatas::PowerUp) {
    FIELDS(name, spPowerUp, powerUpPrefab, label, color);
}

REGISTER(PowerUpsDatas) {
    FIELDS(listPowerUps);
}

REGISTER(RewardListData::RewardParams) {
    FIELDS(name, img, giftPrefab);
}

REGISTER(RewardListData) {
    FIELDS(rewardParamsList, sfxID);
}

REGISTER(VehicleUIColorsDatas) {
    FIELDS(listVehicleUIColorsDatas);
}

}  // namespace QX::Generics
