#include "career/hud/DeviceDisplay.h"

#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasGroup.h"

REGISTER(DeviceText) {
    FIELDS(keyboard, gamepad, touch);
}

REGISTER(PointerControls) {
    FIELDS(group);
}

namespace {

constexpr float kFadePerSecond = 4;

}  // namespace

void DeviceText::checkData() const {
    if (!object().get<Text>()) throw DataError("a DeviceText needs a Text on its object");
}

void DeviceText::onEnable() {
    label_ = object().get<Text>();
    DeviceText::onUpdate();
}

void DeviceText::onUpdate() {
    const InputDevice used = input().lastDevice();
    label_->text = used == InputDevice::Touch ? touch : used == InputDevice::Gamepad ? gamepad : keyboard;
}

void PointerControls::onUpdate() {
    const InputDevice used = input().lastDevice();
    const bool isPointing = used == InputDevice::Touch || used == InputDevice::Mouse;
    group->alpha = moveTowards(group->alpha, isPointing ? 1 : 0, kFadePerSecond * realDeltaTime());
}
