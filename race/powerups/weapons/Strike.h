#pragma once

#include "race/powerups/PowerUpsSystem.h"

namespace QX::Generics {

/// What one hit of a weapon does.
struct Blow {
    int powerUp;
    int damageType;
    /// Negative.
    int life;
    Asset<AudioClip> sound;
    float volume = 1;
};

/// Deals a blow and tells both vehicles of it; false when the victim cannot be hurt. The attacker may be gone.
bool strike(Ref<PowerUpsSystem> attacker, PowerUpsSystem& victim, const Blow& blow);

/// The warning that a computer pilot's lock-on gives its target: a text of folder 0, and a colour.
struct LockWarning {
    int textID;
    Color color;
};

/// Neither invincible nor gone.
bool isExposed(Ref<PowerUpsSystem> target);
/// Exposed, and not spared by its attack window.
bool mayBeAttacked(Ref<PowerUpsSystem> target);
/// Warns the target, and gives it a second to react. The wait ends when it turns invincible.
Routine lockOn(Ref<PowerUpsSystem> target, LockWarning warning);

/// A player's icons for what is left of a weapon, one for each round. Their parent is the bar.
using AmmoIcons = std::vector<Ref<SceneObject>>;
void showAmmo(const AmmoIcons& icons, int left);
void hideAmmoBar(const AmmoIcons& icons);

}  // namespace QX::Generics
