/*
 * Finds the garage's stands by ID and moves aircraft through them. A new model is built under the
 * workshop that belongs to a stand, prepared there, and then handed to putOnShow, which replaces
 * the stand's current model.
 */
#include "menus/garage/GarageTagPivot.h"

#include "core/modes/InfoVehicle.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

REGISTER(GarageTagPivot) {
    FIELDS(ID, backPos, frontPos);
}

REGISTER(GarageParams) {}

Ref<GarageTagPivot> GarageTagPivot::withID(int id) {
    for (const Ref<GarageTagPivot>& pivot : findComponents<GarageTagPivot>(Search::All)) {
        if (pivot->ID == id) return pivot;
    }
    fatal("The scene has no GarageTagPivot with ID {}", id);
}

Ref<SceneObject> GarageTagPivot::shownModel() const {
    for (SceneObject* model : object().children()) {
        // A destroyed model can still be among the children, so doomed ones are passed over.
        if (!model->isDoomed()) return model;
    }
    return nullptr;
}

SceneObject& GarageTagPivot::buildModel(int vehicleID) const {
    const VehicleGlobalData::CarParameters& row = vehicleRow(vehicleID);
    // The garage's stand 0 builds in workshop 3, and player 1's stand 1 in workshop 4.
    SceneObject& model = instantiate(row.Prefab, {.parent = withID(ID + kWorkshopOffset)->object()});
    model.setLocalScale(model.localScale() * row.prefabScaleMultiplierInMenu);
    return model;
}

void GarageTagPivot::putOnShow(SceneObject& model) {
    // The old model is looked up before the new one is attached; on an empty stand, the lookup
    // would otherwise find and destroy the newcomer.
    if (const Ref<SceneObject> old = shownModel()) old->destroy();
    attach(model, object());
}

Routine GarageTagPivot::prepare(SceneObject& model) {
    const Ref<VehiclePrefabInit> init = model.get<VehiclePrefabInit>();
    co_await until([&] { return init->bInitVehicleInfo(VehiclePrefabInit::kDisplayList, 0, 0); });
}

void GarageTagPivot::attach(SceneObject& model, SceneObject& place) {
    model.setParent(place);
    model.setPose(place);
}

}  // namespace QX::Generics
