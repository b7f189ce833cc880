/*
 * Offers steps that finish within the call and return true, so they do not hold up an init list.
 */
#include "vehicles/base/VehiclePrefabInitAssistant.h"

#include "core/idioms/LayerSlots.h"
#include "menus/garage/GarageTagPivot.h"

namespace QX::Generics {

REGISTER(VehiclePrefabInitAssistant) {
    METHODS(EnableObject, DisableObject, UpdateModelLayer);
}

bool VehiclePrefabInitAssistant::EnableObject(Ref<SceneObject> obj) {
    show(obj, true);
    return true;
}

bool VehiclePrefabInitAssistant::DisableObject(Ref<SceneObject> obj) {
    show(obj, false);
    return true;
}

bool VehiclePrefabInitAssistant::UpdateModelLayer(Ref<SceneObject> obj) {
    const Ref<GarageTagPivot> workshop = object().getInParents<GarageTagPivot>();
    // An ID of the offset plus 1 gives player 1. No workshop above gives 0, which leaves the
    // layers as they are.
    const int player = workshop ? workshop->ID - GarageTagPivot::kWorkshopOffset : 0;
    if (player == 1) setLayerOfTree(*obj, kFirstShowroomSlot);
    if (player == 2) setLayerOfTree(*obj, kSecondShowroomSlot);
    return true;
}

}  // namespace QX::Generics
