#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Raises its event at the first key, click or tap.
class PressAnyKey : public Component {
public:
    bool bOnce = false;
    SceneEvent<> loadNextTrack;

    void LoadSceneUsingCurrentSelectedTrackName();

private:
    void onUpdate() override;
};

}  // namespace QX::Generics
