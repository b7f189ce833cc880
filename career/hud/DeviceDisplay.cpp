/*
 * Adapts the interface to the device used last, by polling it in each frame: DeviceText swaps its
 * words and PointerControls fades its group.
 */
#include "career/hud/DeviceDisplay.h"

#include "core/text/LanguageManager.h"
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

int language() {
    const auto languages = QX::Generics::LanguageManager::instance;
    return languages ? languages->currentLanguage : 0;
}

}  // namespace

void DeviceText::checkData() const {
    if (!object().get<Text>()) throw DataError("a DeviceText needs a Text on its object");
}

void DeviceText::onEnable() {
    // Updates may have been missed while the object was off, so the words are chosen again at
    // once.
    word();
}

void DeviceText::onUpdate() {
    if (input().lastDevice() != wordedFor_ || language() != wordedIn_) word();
}

void DeviceText::word() {
    wordedFor_ = input().lastDevice();
    wordedIn_ = language();
    // A mouse falls through to the keyboard's words.
    const auto& words = wordedFor_ == InputDevice::Touch     ? touch
                        : wordedFor_ == InputDevice::Gamepad ? gamepad
                                                             : keyboard;
    object().get<Text>()->text = words ? words->text() : "";
}

void PointerControls::onUpdate() {
    const InputDevice used = input().lastDevice();
    const bool isPointing = used == InputDevice::Touch || used == InputDevice::Mouse;
    // A full fade takes a quarter of a second, measured by realDeltaTime.
    group->alpha = moveTowards(group->alpha, isPointing ? 1 : 0, kFadePerSecond * realDeltaTime());
}
