/*
 * Makes one spot for each racer on the roster and moves it over that racer every frame.
 * initRoutine fills two lists with the same indices, one of vehicles and one of spots, and
 * onUpdate walks them together. The spots are sized from the camera of the CreateMinimap on the
 * same object, so that camera must have been framed before initRoutine runs.
 */
#include "race/views/MinimapManager.h"

#include "core/idioms/Singleton.h"
#include "core/race/VehiclesRef.h"
#include "core/records/ContentLists.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "race/views/CreateMinimap.h"

namespace QX::Generics {

namespace {
/// The camera size at which a spot's scale is `spotSize`.
constexpr float kReferenceViewSize = 700;
constexpr float kSpotHeight = 50;
}  // namespace

REGISTER(MinimapManager) {
    FIELDS(objLineRenderer, refSpot, vehicleUIColorsData, spotSize);
    METHODS(bInitMiniMap);
}

void MinimapManager::onCreate() {
    keepFirst(instance, *this);
}

bool MinimapManager::bInitMiniMap() {
    return step(initRoutine());
}

Routine MinimapManager::initRoutine() {
    const std::vector<Ref<VehicleInfo>>& racers = VehiclesRef::instance->listVehicles;
    // Both lists get their full length first, because the loop fills them by index from the end.
    vehicleList.assign(racers.size(), nullptr);
    spotList.assign(racers.size(), nullptr);
    // Last to first: sprites draw in the order they were made, and the players belong on top.
    for (int i = countOf(racers) - 1; i >= 0; --i) {
        vehicleList[i] = racers[i]->object();
        spotList[i] = createSpot(i);
        // The faces are also stacked by height: of four racers, number 0 is raised by 3 and number
        // 3 by 0.
        spotList[i]->child(0).setLocalPosition(kUp * static_cast<float>(countOf(racers) - 1 - i));
    }
    co_return;
}

SceneObject& MinimapManager::createSpot(int rosterIndex) const {
    SceneObject& spot = instantiate(refSpot, {.parent = objLineRenderer});
    spot.name = std::to_string(rosterIndex);
    SceneObject& face = spot.child(0);
    const float viewSize = object().get<CreateMinimap>()->cam->orthographicSize;
    // The spot grows with the view and so keeps its size on the map: a view of 350 with spotSize
    // 124 gives 350 / 700 * 124 = 62.
    face.setLocalScale({Vec2(viewSize / kReferenceViewSize * static_cast<float>(spotSize)), 1});
    if (vehicleUIColorsData) face.child(1).get<SpriteRenderer>()->color = vehicleUIColorsData->colorOf(rosterIndex);
    return spot;
}

void MinimapManager::onUpdate() {
    if (!b_InitDone) return;
    const float height = objLineRenderer->position().y + kSpotHeight;
    for (int i = 0; i < countOf(spotList); ++i) {
        const Ref<SceneObject> vehicle = vehicleList[i];
        // A racer whose object has gone leaves an empty reference, and its spot is hidden.
        spotList[i]->setActive(static_cast<bool>(vehicle));
        if (vehicle) spotList[i]->setPosition({vehicle->position().x, height, vehicle->position().z});
    }
}

}  // namespace QX::Generics
