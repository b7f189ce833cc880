/*
 * Turns the visibility results into flags on one player's screen. For each racer in view it
 * projects the vehicle's position through that player's camera and moves the flag there, and it
 * deactivates the flags of the others. The flag manager and the visibility list share the roster
 * index, so entry i means the same racer in both.
 */
#include "race/flags/VehicleFlagOnCam.h"

#include "engine/render/Camera.h"
#include "race/flags/VehicleFlagManager.h"
#include "race/flags/VehiclesVisibleByTheCamList.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

namespace {

/// Beyond this distance a flag gets no smaller.
constexpr float kShrinkDistance = 200;

// Lets the calls come before the flags are created, in a scene without a manager, or for a player
// who has none: they then do nothing.
bool hasFlags(int player) {
    const Ref<VehicleFlagManager> manager = VehicleFlagManager::instance;
    return manager && manager->b_InitDone && hasIndex(manager->listPlayerFlagsInfo, player);
}

}  // namespace

REGISTER(VehicleFlagOnCam) {
    METHODS(EnemyFlagPosition, DisableAllFlags);
}

void VehicleFlagOnCam::EnemyFlagPosition(int playerID) {
    if (!hasFlags(playerID)) return;
    const auto& viewer = VehiclesVisibleByTheCamList::instance->listVehiclesVisibleByCamera[playerID];
    const auto& flags = VehicleFlagManager::instance->listPlayerFlagsInfo[playerID].listPlaneFlags;
    for (int i = 0; i < countOf(flags); ++i) {
        // Placing comes before activating, because placeFlag takes an inactive flag to be one that
        // has just come into view.
        if (viewer.listVehiclesVisible[i]) placeFlag(playerID, i);
        flags[i]->setActive(viewer.listVehiclesVisible[i]);
    }
}

void VehicleFlagOnCam::placeFlag(int playerID, int rosterIndex) const {
    VehicleFlagManager& manager = *VehicleFlagManager::instance;
    VehicleFlagManager::P1Paramters& flags = manager.listPlayerFlagsInfo[playerID];
    SceneObject& flag = *flags.listPlaneFlags[rosterIndex];
    const Vec3 vehicle = VehiclesVisibleByTheCamList::instance->listVehicles[rosterIndex]->object().position();
    const Vec3 onScreen(Vec2(manager.listCams[playerID]->worldToScreen(vehicle)), 0);
    flags.listLastPos[rosterIndex] = onScreen;
    // A flag that reappears jumps to its place. Gliding would drag it across the screen from where
    // it was last seen.
    if (!flag.isActive()) {
        flag.setPosition(onScreen);
        return;
    }

    // The share of the remaining gap closed in this frame: at speed 50, a frame of 0.01 seconds
    // gives 0.5, or half of it.
    const float glide = deltaTime() * manager.speed;
    // A vehicle 100 away gives 0.5, so with the default sizes the flag heads for a scale of 1.5.
    // From 200 onwards it stays at 1.
    const float farness = clamp01(glm::distance(object().position(), vehicle) / kShrinkDistance);
    flag.setPosition(lerp(flag.position(), onScreen, glide));
    flag.setLocalScale(
        lerp(flag.localScale(), manager.flagScale - manager.ReduceFlagSizeWithEnemyDistance * farness, glide));
}

void VehicleFlagOnCam::DisableAllFlags(int playerID) {
    if (!hasFlags(playerID)) return;
    for (const Ref<SceneObject>& flag : VehicleFlagManager::instance->listPlayerFlagsInfo[playerID].listPlaneFlags) {
        flag->setActive(false);
    }
}

}  // namespace QX::Generics
