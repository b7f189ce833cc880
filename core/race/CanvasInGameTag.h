#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Marks the canvas that shows during a race.
class CanvasInGameTag : public Component {
public:
    /// The place in `objList` of the race-position display.
    static constexpr int kPositionDisplay = 4;

    static inline Ref<CanvasInGameTag> instance;

    std::vector<Ref<SceneObject>> objList;

protected:
    void onCreate() override;
};

}  // namespace QX::Generics
