/*
 * Puts a racer on the starting grid and links it to the widgets of its player. Both steps report
 * success even when there is nothing to do, as in a scene without a start line.
 */
#include "race/setup/RacerSetup.h"

#include "race/grid/StartLine.h"
#include "race/hud/HudSlots.h"
#include "race/pilot/VehiclePathFollow.h"
#include "race/powerups/hud/WeaponsHud.h"
#include "vehicles/base/VehiclePrefabInit.h"
#include "vehicles/booster/VehicleBooster.h"

namespace QX::Generics {

REGISTER(RacerSetup) {
    METHODS(takeGridSlot, takeHudWidgets);
}

bool RacerSetup::takeGridSlot() {
    if (!StartLine::instance) return true;
    StartLine::instance->ReturnGridPosition(playerNumber(), vehiclePrefabInit->object());
    const Ref<VehiclePathFollow> path = object().get<VehiclePathFollow>();
    // The current and the target offset both start from offsetAIPos, so no difference between them
    // remains.
    path->currentOffsetAIPos = path->currentTargetOffsetAIPos = path->offsetAIPos;
    return true;
}

bool RacerSetup::takeHudWidgets() {
    const Ref<Widget> bar = isHuman() ? hudWidget(playerNumber(), HudWidget::BoostBar) : nullptr;
    if (bar) object().get<VehicleBooster>()->showGaugeOn(bar);
    PowerUpsSystem& powerUps = *object().get<PowerUpsSystem>();
    // The search covers every weapons display, and the player number picks out the racer's own.
    for (const Ref<WeaponsHud>& hud : findComponents<WeaponsHud>(Search::All)) {
        if (isPlayerFlown() && hud->player == playerNumber()) hud->serve(powerUps);
    }
    return true;
}

}  // namespace QX::Generics
