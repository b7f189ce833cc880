#pragma once

#include "core/idioms/BoolStep.h"

namespace engine {
class Camera;
}

namespace QX::Generics {

struct VehicleUIColorsDatas;

/// Gives each player a coloured flag for every racer, and fades the flags in once the race allows them.
class VehicleFlagManager : public PairStepComponent {
public:
    /// One player's flags and where they last stood on the screen, by roster index.
    struct P1Paramters {
        std::vector<Ref<SceneObject>> listPlaneFlags;
        std::vector<Vec3> listLastPos;
    };

    static inline Ref<VehicleFlagManager> instance;

    Asset<Template> flagPrefab;
    Asset<VehicleUIColorsDatas> vehicleUIColorsDatas;
    std::vector<P1Paramters> listPlayerFlagsInfo;
    std::vector<Ref<Camera>> listCams;
    /// How quickly a flag follows its aircraft.
    float speed = 50;
    /// The scale at no distance, and what the farthest flags lose of it.
    Vec3 flagScale{2};
    Vec3 ReduceFlagSizeWithEnemyDistance{1};
    bool bFlagAllowed = false;
    float flagAlpha = 0.7F;
    float fadeSpeed = 1;

    bool bInitVehicleFlag();
    Routine FlagColorFadeRoutine();

private:
    void onCreate() override;
    Routine initRoutine();
    void addPlayer(int player);
    SceneObject& createFlag(int rosterIndex, SceneObject& parent) const;
    void setFlagAlpha(float alpha) const;
};

}  // namespace QX::Generics
