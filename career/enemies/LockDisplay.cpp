/*
 * Works in the late update, from the armed fighter's launcher and hull: the sight follows the
 * launcher's target, while the missile warning does not depend on having one. Without an armed
 * fighter both are hidden.
 */
#include "career/enemies/LockDisplay.h"

#include "career/enemies/FighterWeapons.h"
#include "core/idioms/Replay.h"
#include "engine/render/Camera.h"
#include "kits/weapons/Damageable.h"
#include "kits/weapons/HomingMissile.h"
#include "kits/weapons/MissileLauncher.h"

REGISTER(LockDisplay) {
    FIELDS(camera, sight, locking, locked, warning, praise, widest, warningDistance);
    METHODS(praiseKill);
}

void LockDisplay::praiseKill() {
    replay(praise);
}

void LockDisplay::onLateUpdate() {
    const Ref<FighterWeapons> weapons = FighterWeapons::instance;
    const bool hasTarget = weapons && weapons->launcher->target();
    warning->setActive(weapons && HomingMissile::threatTo(*weapons->hull, warningDistance));
    sight->setActive(hasTarget);
    if (hasTarget) showLock(*weapons->launcher);
}

void LockDisplay::showLock(const MissileLauncher& launcher) const {
    sight->setPosition(Vec3(Vec2(camera->worldToScreen(launcher.target()->aimPoint())), 0));
    locking->setActive(!launcher.isLocked());
    // The ring shrinks with progress: from 2.2, half a lock gives 1.6 and a full one 1.
    locking->setLocalScale(Vec3(lerp(widest, 1, launcher.lockProgress())));
    locked->setActive(launcher.isLocked());
}
