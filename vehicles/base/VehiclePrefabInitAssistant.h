#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Small steps for a vehicle's init lists, on its root.
class VehiclePrefabInitAssistant : public Component {
public:
    bool EnableObject(Ref<SceneObject> obj);
    bool DisableObject(Ref<SceneObject> obj);
};

}  // namespace QX::Generics
