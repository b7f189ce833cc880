#pragma once

#include "core/Game.h"

namespace engine {
class Widget;
}

namespace QX::Generics {

class CurrentText;

/// Fills its parent, a bar, to show how one figure of an aircraft compares with those of the others.
class GaugeScale : public Component {
public:
    /// The fill lasts this many seconds squared, and so does the delay before it.
    float scaleSpeed = 0.5F;
    float delay = 0;
    Curve scaleCurve = Curve::linear();
    /// The rating, which is `multiplierRangeTextValue` for a full bar.
    Ref<CurrentText> txtInfo;
    float multiplierRangeTextValue = 5;
    /// The range starts at this part of the smallest value.
    float minRatio = 0.7F;
    /// 0 for the aircraft in the garage, 1 or 2 for a player's choice.
    int vehicleToSelect = 0;
    /// For a figure of which less is better.
    bool bInvert = false;

    /// The parameters are 0 category, 1 speed, 2 resistance, 3 boost time, 4 cooldown, 5 coins, 6 cost, 7 boost power.
    void NewScaleUsingCarParams(float selectedParam);
    void NewScale(float value) { startFill(value, 0); }
    /// Sets the bar at once; 1 is full.
    void InitScale(float value);
    void StopScale();
    float ReturnVehicleValue(float selectedParam) const;
    static float ReturnParamValue(int vehicleID, float selectedParam);

private:
    void startFill(float value, float selectedParam);
    Routine fill(float value, float selectedParam);
    void findRange(float selectedParam);
    float rated(float value) const;
    void setWidth(float part);

    Ref<Widget> rect;
    float fullWidth_ = 0;
    bool b_Init = false;
    float minValue = 20;
    float maxValue = 30;
};

}  // namespace QX::Generics
