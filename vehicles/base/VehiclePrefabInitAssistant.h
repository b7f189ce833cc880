#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Small steps for a vehicle's init lists, on its root.
class VehiclePrefabInitAssistant : public Component {
public:
    bool EnableObject(Ref<SceneObject> obj);
    bool DisableObject(Ref<SceneObject> obj);
    /// For the display list: puts `obj` on the layer of the player's showroom in which the vehicle is made.
    bool UpdateModelLayer(Ref<SceneObject> obj);
};

}  // namespace QX::Generics
