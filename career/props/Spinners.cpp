/*
 * Turns objects by a rate times the frame time, which keeps the speed the same at any frame rate.
 */
#include "career/props/Spinners.h"

REGISTER(Rotateobject) {
    FIELDS(speed);
}

REGISTER(MissileTargetUI) {
    FIELDS(objRef, listObjToRotate, b_EnableRotation, rotationSpeed);
}

void Rotateobject::onFirstRun() {
    object().rotate(kUp * rng().range(0.F, 360.F));
}

void Rotateobject::onUpdate() {
    object().rotate(kUp * speed * deltaTime());
}

void MissileTargetUI::onUpdate() {
    if (!objRef || !b_EnableRotation) return;
    objRef->rotate(kForward * rotationSpeed * deltaTime());
    for (const Ref<SceneObject>& follower : listObjToRotate) {
        // Copying the rotation, rather than turning each follower, brings one that was inactive
        // back into line.
        if (follower && follower->isActive()) follower->setLocalRotation(objRef->localRotation());
    }
}
