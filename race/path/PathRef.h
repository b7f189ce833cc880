#pragma once

#include "race/path/Path.h"

namespace QX::Generics {

/// Holds the scene's main path. Each racer copies this whole object, so nothing that shows belongs under it.
class PathRef : public Component {
public:
    static inline Ref<PathRef> instance;

    Ref<Path> Track;
    /// A spare point, which a racer's copy puts into its loop for a detour to a pickup.
    Ref<SceneObject> BonusSpot;
    /// Where the race set-up gathers the alternative sections and their triggers.
    Ref<SceneObject> Grp_AltPathTigger;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
