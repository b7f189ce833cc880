#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}
namespace kits {
class MissileLauncher;
}

/// A fighter's sight: it closes in on the target as the launcher locks on. Also warns of missiles that are coming.
class LockDisplay : public Component {
public:
    Ref<Camera> camera;
    /// Moved onto the target, with the next two inside it.
    Ref<SceneObject> sight;
    Ref<SceneObject> locking;
    Ref<SceneObject> locked;
    Ref<SceneObject> warning;
    Ref<SceneObject> praise;
    /// The scale of `locking` as a lock begins.
    float widest = 2.2F;
    /// A turn that begins much earlier shakes no missile off.
    float warningDistance = 650;

    void praiseKill();

protected:
    void onLateUpdate() override;

private:
    void showLock(const MissileLauncher& launcher) const;
};
