#include "vehicles/base/VehiclePrefabInitAssistant.h"

namespace QX::Generics {

REGISTER(VehiclePrefabInitAssistant) {
    METHODS(EnableObject, DisableObject);
}

bool VehiclePrefabInitAssistant::EnableObject(Ref<SceneObject> obj) {
    show(obj, true);
    return true;
}

bool VehiclePrefabInitAssistant::DisableObject(Ref<SceneObject> obj) {
    show(obj, false);
    return true;
}

}  // namespace QX::Generics
