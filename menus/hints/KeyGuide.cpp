#include "menus/hints/KeyGuide.h"

#include "core/text/LanguageManager.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "vehicles/input/ControlNames.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

REGISTER(KeyGuide) {
    FIELDS(player, steer, boost, brake, powerUp, powerUpRow);
}

void KeyGuide::onCreate() {
    // The names of keys such as Space are words, which a change of language during the race must reach too.
    if (LanguageManager::instance) LanguageManager::instance->AllTextsUpdated.subscribe(*this, &KeyGuide::wordKeys);
}

void KeyGuide::onEnable() {
    if (player == 0 && input().lastDevice() == InputDevice::Touch) return object().setActive(false);
    wordKeys();
    const auto pickups = PowerUpsItemsGlobalParams::instance;
    show(powerUpRow, pickups && pickups->isLive());
}

void KeyGuide::wordKeys() {
    steer->text = steeringName(player);
    boost->text = controlName(player, InputButton::kBooster);
    brake->text = controlName(player, InputButton::kAccelerator);
    powerUp->text = controlName(player, InputButton::kPowerUp);
}

}  // namespace QX::Generics
