#pragma once

#include "core/idioms/Idioms.h"

namespace engine {
class CanvasGroup;
}

namespace QX::Generics {

class VehicleDamage;

/// Flushes the edges of a player's screen red when their vehicle loses life or explodes.
class BloodFx : public Component {
public:
    /// The player.
    int ID = 0;
    /// Its parent has the canvas group that fades.
    Ref<SceneObject> grpBlood;
    std::vector<Ref<SceneObject>> bloodRectList;
    Curve animCurveBloodIn;
    Curve animCurveBloodOut;
    float fadeInDuration = 0.15F;
    float delay = 0.25F;
    float fadeOutDuration = 1;
    Asset<AudioClip> aBloodClip;
    float aBloodVolume = 1;
    bool bInProgress = false;

    void InitBloodFx(VehicleDamage& _vehicleDamage);
    void VehicleLoseLife(int whatTypeOfDammage);
    void VehicleDestruction();

private:
    Routine flush();
    Routine blend(float duration, const Curve* growth, float scale, float opacity);
    void scaleImages(float scale) const;

    Ref<CanvasGroup> canvasGrp;
};

/// Puts a bullet hole on a player's screen for each bullet that hits their vehicle.
class BulletFx : public Component {
public:
    static constexpr int kNoneFree = -1;

    /// The player.
    int ID = 0;
    /// The holes. Each one's parent has a canvas group, and is what is shown, scaled and faded.
    std::vector<Ref<SceneObject>> bulletRectList;

    void InitBulletFx(VehicleDamage& _vehicleDamage);
    void VehicleLoseLife(int whatTypeOfDammage);
    int SelectedBullet() const;

private:
    Routine showHole(Ref<CanvasGroup> hole);

    std::vector<Ref<CanvasGroup>> canvasGroupList;
};

/// These two mark pieces of a player's HUD.
class BoosterGaugeTag : public Component {
public:
    int PlayerID = 0;
};

class MachineGunCircleTag : public Component {
public:
    int PlayerID = 0;
};

}  // namespace QX::Generics
