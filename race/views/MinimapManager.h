#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

struct VehicleUIColorsDatas;

/// Keeps a coloured spot over each racer, above the drawing of the track. It needs a `CreateMinimap` beside it.
class MinimapManager : public PairStepComponent {
public:
    static inline Ref<MinimapManager> instance;

    /// The drawing of the track, under which the spots are made.
    Ref<SceneObject> objLineRenderer;
    /// Its child 0 holds two sprites, of which the second takes the racer's colour.
    Asset<Template> refSpot;
    Asset<VehicleUIColorsDatas> vehicleUIColorsData;
    int spotSize = 124;
    /// Both are by roster index.
    std::vector<Ref<SceneObject>> vehicleList;
    std::vector<Ref<SceneObject>> spotList;

    bool bInitMiniMap();

private:
    void onCreate() override;
    void onUpdate() override;
    Routine initRoutine();
    SceneObject& createSpot(int rosterIndex) const;
};

}  // namespace QX::Generics
