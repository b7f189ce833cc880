#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Gives a panel the focus when it opens, and hands it back to where it was when the panel closes.
class FocusScope : public Component {
public:
    /// Left out, or while it cannot be used, the panel's first control takes its place.
    Ref<SceneObject> first;
    /// While the panel is open, keys and gamepads reach nothing that is drawn under it.
    bool modal = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class FocusKeeper;

    Ref<SceneObject> earlier_;
    bool isOpening_ = false;
};

}  // namespace engine
