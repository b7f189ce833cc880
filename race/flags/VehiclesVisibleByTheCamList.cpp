/*
 * Keeps, for each player's camera, a table of which racers it can see. Initialisation waits for
 * the vehicles, copies their list and sizes the tables to match, and updates do nothing until
 * then. After that each live camera refreshes its whole table every frame, while a camera that is
 * not live keeps its last results.
 */
#include "race/flags/VehiclesVisibleByTheCamList.h"

#include "core/idioms/Singleton.h"
#include "core/race/VehiclesRef.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"

namespace QX::Generics {

namespace {

// The line ends at the vehicle, so a hit on the vehicle layer means that the view is open, and a
// hit on another layer, or none, means that it is not. This is why the mask must contain the
// vehicles' layer: without it no racer would ever count as visible.
bool hasLineOfSight(Vec3 eye, Vec3 vehicle, LayerMask blockers) {
    const std::optional<CastHit> hit = castLine(eye, vehicle, blockers);
    return hit && hit->collider->object().layer == kVehicleSlot.layer();
}

}  // namespace

REGISTER(VehiclesVisibleByTheCamList::VehiclesVisibleByCamera) {
    FIELDS(cam, vehicleToIgnore);
}

REGISTER(VehiclesVisibleByTheCamList) {
    FIELDS(listVehiclesVisibleByCamera, listLayersUsedByLayerMask01);
    METHODS(bInitVehiclesVisibleByCamera);
}

void VehiclesVisibleByTheCamList::onCreate() {
    keepFirst(instance, *this);
}

bool VehiclesVisibleByTheCamList::bInitVehiclesVisibleByCamera() {
    return step(initRoutine());
}

Routine VehiclesVisibleByTheCamList::initRoutine() {
    co_await until([] { return VehiclesRef::instance->b_InitDone; });
    listVehicles = VehiclesRef::instance->listVehicles;
    for (VehiclesVisibleByCamera& viewer : listVehiclesVisibleByCamera) {
        viewer.layerMask01 = maskOf(listLayersUsedByLayerMask01);
        // look writes by roster index without growing the table, so it needs an entry for every
        // vehicle beforehand.
        viewer.listVehiclesVisible.assign(listVehicles.size(), false);
    }
}

void VehiclesVisibleByTheCamList::onUpdate() {
    if (!b_InitDone) return;
    for (VehiclesVisibleByCamera& viewer : listVehiclesVisibleByCamera) {
        if (viewer.cam->isLive()) look(viewer);
    }
}

void VehiclesVisibleByTheCamList::look(VehiclesVisibleByCamera& viewer) const {
    const Frustum view = viewer.cam->frustum();
    const Vec3 eye = viewer.cam->object().position();
    for (int i = 0; i < countOf(listVehicles); ++i) {
        const Vec3 position = listVehicles[i]->object().position();
        // The cheap tests come first, so a line is cast only for an opponent who is not respawning
        // and is within the camera's view.
        viewer.listVehiclesVisible[i] = i != viewer.vehicleToIgnore && !listVehicles[i]->b_IsRespawn &&
                                        view.sees(position, 0) && hasLineOfSight(eye, position, viewer.layerMask01);
    }
}

}  // namespace QX::Generics
