/*
 * Creates a hidden flag for every racer on each player's HUD, then fades them all in together.
 * Creation copies cameras and racer counts from the visibility list, which must be initialised
 * first, or there are no racers to make flags for. Showing and moving the flags is left to users
 * of the public lists, which are indexed by player and then by roster.
 */
#include "race/flags/VehicleFlagManager.h"

#include "core/idioms/Idioms.h"
#include "core/records/ContentLists.h"
#include "core/records/DataRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "race/flags/VehiclesVisibleByTheCamList.h"
#include "race/hud/HudSlots.h"

namespace QX::Generics {

REGISTER(VehicleFlagManager) {
    FIELDS(flagPrefab, vehicleUIColorsDatas, speed, flagScale, ReduceFlagSizeWithEnemyDistance, flagAlpha, fadeSpeed);
    METHODS(bInitVehicleFlag, FlagColorFadeRoutine);
}

void VehicleFlagManager::onCreate() {
    keepFirst(instance, *this);
}

bool VehicleFlagManager::bInitVehicleFlag() {
    return step(initRoutine());
}

Routine VehicleFlagManager::initRoutine() {
    for (int player = 0; player < menuSelection().HowManyPlayer; ++player) addPlayer(player);
    co_return;
}

void VehicleFlagManager::addPlayer(int player) {
    const VehiclesVisibleByTheCamList& visibility = *VehiclesVisibleByTheCamList::instance;
    listCams.push_back(visibility.listVehiclesVisibleByCamera.at(player).cam);
    P1Paramters& flags = listPlayerFlagsInfo.emplace_back();
    for (int i = 0; i < countOf(visibility.listVehicles); ++i) {
        flags.listPlaneFlags.emplace_back(createFlag(i, *hudObject(player, HudWidget::Flags)));
        // Grows in step with the flags, so one roster index fits both lists.
        flags.listLastPos.emplace_back();
    }
}

SceneObject& VehicleFlagManager::createFlag(int rosterIndex, SceneObject& parent) const {
    SceneObject& flag = instantiate(flagPrefab, {.parent = parent});
    flag.name = fmt::format("Flag_{:02}", rosterIndex);
    // Starts fully transparent, so a flag that is activated before the fade stays unseen.
    flag.get<Image>()->color = vehicleUIColorsDatas->colorOf(rosterIndex).withAlpha(0);
    flag.setActive(false);
    return flag;
}

Routine VehicleFlagManager::FlagColorFadeRoutine() {
    // Allows the fade to be started before the flags exist.
    co_await until([this] { return b_InitDone; });
    // The exact comparison works because moveTowards stops on its target without passing it.
    // fadeSpeed must be above 0 for the loop to end. At 1 per second, an alpha of 0.7 takes 0.7
    // seconds.
    for (float alpha = 0; alpha != flagAlpha;) {
        alpha = moveTowards(alpha, flagAlpha, unpausedDeltaTime() * fadeSpeed);
        setFlagAlpha(alpha);
        co_await nextFrame();
    }
}

void VehicleFlagManager::setFlagAlpha(float alpha) const {
    for (const P1Paramters& player : listPlayerFlagsInfo) {
        for (const Ref<SceneObject>& flag : player.listPlaneFlags) flag->get<Image>()->setAlpha(alpha);
    }
}

}  // namespace QX::Generics
