#include "race/setup/RacerSetup.h"

#include "race/grid/StartLine.h"
#include "race/hud/HudSlots.h"
#include "race/pilot/VehiclePathFollow.h"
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
    path->currentOffsetAIPos = path->currentTargetOffsetAIPos = path->offsetAIPos;
    return true;
}

bool RacerSetup::takeHudWidgets() {
    const Ref<Widget> bar = isHuman() ? hudWidget(playerNumber(), HudWidget::BoostBar) : nullptr;
    if (bar) object().get<VehicleBooster>()->showGaugeOn(bar);
    return true;
}

}  // namespace QX::Generics
