/*
 * Moves one player's choice along the list of owned vehicles and slides the matching model onto
 * that player's stand. DisplayNewVehicle closes the bActionAvailable gate, finds the next listed
 * vehicle, updates the texts and raises instantiateNewVehicleEvent. The model is swapped by
 * InstantiateNewVehicle, whose routine reopens the gate at its end, so a listener of that event
 * has to call it. The choice itself lives in InfoVehicle, not here.
 */
#include "menus/selection/CarSelectionAssistant.h"

#include "core/idioms/Idioms.h"
#include "core/idioms/Progress.h"
#include "core/modes/InfoVehicle.h"
#include "core/text/CurrentText.h"
#include "menus/garage/GarageTagPivot.h"
#include "menus/selection/CarSelectionManager.h"

namespace QX::Generics {

namespace {

const std::vector<int>& ownedVehicles() {
    return CarSelectionManager::instance->vehicleAvailableList;
}

// Takes a position in the owned list, not a vehicle id; the id found there selects the row.
bool isListedAt(int position) {
    return vehicleRow(ownedVehicles()[position]).bShow;
}

}  // namespace

REGISTER(CarSelectionAssistant) {
    FIELDS(selectedPlayer, bActionAvailable, VehicleName, HowManyVehicleAvailable, newVechicleEvent,
           instantiateNewVehicleEvent, duration, animSpeedCurve);
    METHODS(DisplayNewVehicle, InstantiateNewVehicle);
}

void CarSelectionAssistant::checkData() const {
    if (selectedPlayer != 1 && selectedPlayer != 2) throw DataError("selectedPlayer is 1 or 2");
}

void CarSelectionAssistant::DisplayNewVehicle(int Direction) {
    // Reads and closes the gate in one go, so a press during a slide is dropped rather than
    // queued.
    if (!std::exchange(bActionAvailable, false)) return;
    direction = Direction;
    beginPageCustomPart();
    // With nothing to show, no event follows to start swapModel, so the page and the gate are
    // released here.
    if (!moveToListedVehicle()) return finishBrowse();
    UpdateVehicleInfo(chosenVehicle());
    instantiateNewVehicleEvent.raise();
}

int& CarSelectionAssistant::chosenVehicle() const {
    std::vector<int>& choices = InfoVehicle::instance->listSelectedVehicles;
    // Player 2 needs two entries even if player 1 has not chosen yet; entries added here start as
    // 0.
    if (countOf(choices) < selectedPlayer) choices.resize(selectedPlayer);
    return choices[selectedPlayer - 1];
}

bool CarSelectionAssistant::moveToListedVehicle() {
    // The choice outlives the scene, and a purchase can move it along the list.
    const int current = std::max(indexOf(ownedVehicles(), chosenVehicle()), 0);
    const std::optional<int> found = browseFrom(current, direction, countOf(ownedVehicles()), isListedAt);
    if (!found) return false;
    posInList = *found;
    chosenVehicle() = ownedVehicles()[posInList];
    return true;
}

void CarSelectionAssistant::UpdateVehicleInfo(int currentVehicle) {
    newVechicleEvent.raise();
    VehicleName->showString(vehicleRow(currentVehicle).name);
    // The position counts from 0 and the text from 1, so the first of five reads "1/5".
    HowManyVehicleAvailable->showString(fmt::format("{}/{}", posInList + 1, ownedVehicles().size()));
}

Routine CarSelectionAssistant::swapModel() {
    if (!garageTagPivot) garageTagPivot = GarageTagPivot::withID(selectedPlayer);
    // Redisplaying the model already on show, with direction 0 and no forced reload, skips the
    // build and the slide. On the first call vehicleOnShow_ is empty, which differs from any id,
    // so a model is built.
    if (direction != 0 || vehicleOnShow_ != chosenVehicle() || bForceReloadingVehicleInVehicleChoose) {
        vehicleOnShow_ = chosenVehicle();
        SceneObject& model = garageTagPivot->buildModel(chosenVehicle());
        co_await GarageTagPivot::prepare(model);
        co_await slideIn(model);
        garageTagPivot->putOnShow(model);
        bForceReloadingVehicleInVehicleChoose = false;
    }
    finishBrowse();
}

Routine CarSelectionAssistant::slideIn(SceneObject& model) {
    const GarageTagPivot& stand = *garageTagPivot;
    const Vec3 centre = stand.object().position();
    const Ref<SceneObject> old = stand.shownModel();
    GarageTagPivot::attach(model, stand.entrance(direction));
    // The lambda can hold references to the locals because this coroutine waits for the slide,
    // which keeps them alive.
    co_await over(duration, [&](float t) {
        const float along = animSpeedCurve.evaluate(t);
        model.setPosition(lerp(stand.entrance(direction).position(), centre, along));
        // The first model has no predecessor to push out.
        if (old) old->setPosition(lerp(centre, stand.exit(direction).position(), along));
    });
}

void CarSelectionAssistant::finishBrowse() {
    endPageCustomPart();
    bActionAvailable = true;
}

}  // namespace QX::Generics
