/*
 * Animates a bar's width, and an optional rating, from a vehicle's figure. The figure is placed in
 * a range taken over all vehicle records, then fill widens the bar along scaleCurve. The range is
 * worked out on the first fill and kept, so one gauge should stay with one parameter.
 */
#include "menus/garage/GaugeScale.h"

#include "core/idioms/Idioms.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

REGISTER(GaugeScale) {
    FIELDS(scaleSpeed, delay, scaleCurve, txtInfo, multiplierRangeTextValue, minRatio, vehicleToSelect, bInvert);
    METHODS(NewScaleUsingCarParams, NewScale, InitScale, StopScale);
}

void GaugeScale::NewScaleUsingCarParams(float selectedParam) {
    if (object().isActiveInHierarchy()) startFill(ReturnVehicleValue(selectedParam), selectedParam);
}

void GaugeScale::InitScale(float value) {
    // A fill still running would overwrite the width on its next frame.
    StopScale();
    setWidth(value);
}

void GaugeScale::StopScale() {
    stopRoutines();
    // A fill stopped during its first wait never reaches its own call to this.
    endPageCustomPart();
}

float GaugeScale::ReturnVehicleValue(float selectedParam) const {
    const InfoVehicle& vehicles = *InfoVehicle::instance;
    if (vehicleToSelect == 0) return ReturnParamValue(vehicles.vehicleInGarage(), selectedParam);
    const bool isChosen = hasIndex(vehicles.listSelectedVehicles, vehicleToSelect - 1);
    // A player without a choice yet is given vehicle 0.
    return ReturnParamValue(isChosen ? vehicles.listSelectedVehicles[vehicleToSelect - 1] : 0, selectedParam);
}

float GaugeScale::ReturnParamValue(int vehicleID, float selectedParam) {
    const VehicleGlobalData::CarParameters& row = vehicleRow(vehicleID);
    // The order is the parameter numbering that callers use, so entries must not be moved.
    const std::array figures{static_cast<float>(row.vehicleCategory),
                             row.speed,
                             static_cast<float>(row.damageResistance),
                             row.boosterDuration,
                             row.boosterCooldown,
                             row.coinMultiplier,
                             static_cast<float>(row.cost),
                             row.boosterPower};
    const int number = static_cast<int>(selectedParam);
    // Only whole numbers within the array count: 2 gives the resistance, while 2.5 and 8 give 0.
    return static_cast<float>(number) == selectedParam && hasIndex(figures, number) ? figures[number] : 0;
}

void GaugeScale::startFill(float value, float selectedParam) {
    stopRoutines();
    startRoutine(fill(value, selectedParam));
}

Routine GaugeScale::fill(float value, float selectedParam) {
    co_await until([] {
        return InfoVehicle::instance->vehicleParametersInGameList.size() == vehicleRecords().carParametersList.size();
    });
    if (!b_Init) findRange(selectedParam);
    setWidth(0);
    endPageCustomPart();
    co_await unpausedSeconds(delay * delay);

    // With figures from 100 to 200 and a minRatio of 0.7, the range is 70 to 200, so 135 fills 65
    // / 130 = 0.5 and rates 2.5 out of 5. If every figure is 0 the range is empty, and the test
    // avoids dividing by zero.
    const float share = maxValue > minValue ? (rated(value) - minValue) / (maxValue - minValue) : 0;
    for (UnpausedTimer timer(scaleSpeed * scaleSpeed); timer.tick();) {
        const float shown = scaleCurve.evaluate(timer.progress()) * share;
        setWidth(shown);
        if (txtInfo) txtInfo->showString(decimalText(std::nearbyint(shown * multiplierRangeTextValue * 10) / 10));
        co_await nextFrame();
    }
}

void GaugeScale::findRange(float selectedParam) {
    // Starting from vehicle 0 keeps the fields' initial 20 and 30 out of the range.
    minValue = maxValue = rated(ReturnParamValue(0, selectedParam));
    for (int id = 1; id < countOf(vehicleRecords().carParametersList); ++id) {
        const float value = rated(ReturnParamValue(id, selectedParam));
        minValue = std::min(minValue, value);
        maxValue = std::max(maxValue, value);
    }
    minValue *= minRatio;
    b_Init = true;
}

float GaugeScale::rated(float value) const {
    // A cooldown of 4 becomes 0.25 and one of 2 becomes 0.5, so the shorter one fills more. Zero
    // stays zero.
    return bInvert && value != 0 ? 1 / value : value;
}

void GaugeScale::setWidth(float part) {
    if (!rect) {
        rect = object().parent()->get<Widget>();
        // The full width must be read before the first write below, which changes it.
        fullWidth_ = rect->size.x;
    }
    rect->size.x = part * fullWidth_;
}

}  // namespace QX::Generics
