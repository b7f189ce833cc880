/*
 * Describes the vehicles, with separate handling values for players and computer pilots, and the
 * order in which they are offered.
 */
#pragma once

#include "core/idioms/Selection.h"
#include "core/text/TextRef.h"

namespace QX::VYR {
struct AircraftType;
}

namespace QX::Generics {

/// The aircraft, by vehicle id, and the names of their pilots.
struct VehicleGlobalData : Record {
    using Texts = TextRef;

    struct CarParameters {
        std::string name = "TD-352";
        bool bShow = true;
        Asset<Template> Prefab;
        /// The looks and handling that a racer with this vehicle id takes.
        Asset<VYR::AircraftType> type;
        int vehicleCategory = 0;
        float speed = 0;
        int damageResistance = 0;
        float boosterPower = 0;
        float boosterDuration = 0;
        float boosterCooldown = 0;
        float coinMultiplier = 1;
        int cost = 10000;
        bool isUnlocked = false;
        // The AI values stand apart from the player's: a row that leaves them out gets 0 here, not
        // the player's figure.
        float speedAI = 0;
        int damageResistanceAI = 0;
        float boosterPowerAI = 0;
        float boosterDurationAI = 0;
        float boosterCooldownAI = 0;
        float prefabScaleMultiplierInMenu = 1;
    };

    std::vector<CarParameters> carParametersList;
    int currentVehicleDisplayedInTheGarage = 0;
    bool OrderUsingCustomList = false;
    std::vector<int> customList;
    std::vector<Texts> playerNamesList;
    std::vector<Texts> aiNamesList;
    bool aiNameRandom = true;

    // The flag is negated because `Selection` is told first whether to use the list's own order,
    // and this record stores the opposite. With the default false it passes true, and `customList`
    // is not the chosen order.
    Selection order() const { return {!OrderUsingCustomList, customList, countOf(carParametersList)}; }
};

}  // namespace QX::Generics
