/*
 * Turns the throttle axes into movement of the slider that AirplaneSpeedHandler reads, once that
 * handler has a live body.
 */
#include "career/flight/ThrottleLever.h"

#include "career/flight/AirplaneSpeedHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Ground.h"
#include "engine/ui/controls/Slider.h"

REGISTER(ThrottleLever) {
    FIELDS(speedHandler, secondsEndToEnd, flyingMinimum, worked);
}

namespace {

constexpr float kAirborneHeight = 5;

bool isAirborne(Vec3 position) {
    return position.y - groundHeightAt(position.x, position.z) > kAirborneHeight;
}

}  // namespace

void ThrottleLever::onUpdate() {
    const Ref<RigidBody> body = speedHandler->rb;
    if (!body || !body->isLive()) return;
    Slider& slider = *speedHandler->speedSlider;
    const float push = input().axis("ThrottleUp") - input().axis("ThrottleDown");
    // A full push crosses the whole range in secondsEndToEnd: a range of 120 in 1.2 seconds is 100
    // units per second.
    const float travel = push * (slider.maxValue - slider.minValue) * realDeltaTime() / secondsEndToEnd;
    const float lowest = isAirborne(body->object().position()) ? flyingMinimum : slider.minValue;
    // The floor holds without any push too, so a slider at 20 jumps to flyingMinimum on leaving
    // the ground.
    slider.setValue(std::max(slider.value + travel, lowest));
    if (push != 0) worked.raise();
}
