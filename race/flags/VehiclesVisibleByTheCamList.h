#pragma once

#include "core/idioms/BoolStep.h"
#include "core/idioms/LayerSlots.h"

namespace engine {
class Camera;
}

namespace QX::Generics {

class VehicleInfo;

/// Works out, every frame, which opponents each player's camera can see.
class VehiclesVisibleByTheCamList : public PairStepComponent {
public:
    struct VehiclesVisibleByCamera {
        Ref<Camera> cam;
        /// The player's own roster index.
        int vehicleToIgnore = 0;
        LayerMask layerMask01;
        /// By roster index.
        std::vector<bool> listVehiclesVisible;
    };

    static inline Ref<VehiclesVisibleByTheCamList> instance;

    /// By player.
    std::vector<VehiclesVisibleByCamera> listVehiclesVisibleByCamera;
    /// What blocks the line of sight. The vehicles' own layer belongs here too.
    std::vector<LayerSlot> listLayersUsedByLayerMask01;
    std::vector<Ref<VehicleInfo>> listVehicles;

    bool bInitVehiclesVisibleByCamera();

private:
    void onCreate() override;
    void onUpdate() override;
    Routine initRoutine();
    void look(VehiclesVisibleByCamera& viewer) const;
};

}  // namespace QX::Generics
