#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// A display stand, whose first child is the aircraft on show, or the place where a stand's aircraft are made.
class GarageTagPivot : public Component {
public:
    /// The garage's stand. Player 1's is 1 and player 2's is 2.
    static constexpr int kGarage = 0;
    /// From a stand's ID to that of its workshop.
    static constexpr int kWorkshopOffset = 3;

    int ID = 0;
    /// The two ends of a swap.
    Ref<SceneObject> backPos;
    Ref<SceneObject> frontPos;

    static Ref<GarageTagPivot> withID(int id);

    Ref<SceneObject> shownModel() const;
    /// Where a browse in that direction brings the new aircraft from, and takes the old one to.
    SceneObject& entrance(int direction) const { return direction == -1 ? *frontPos : *backPos; }
    SceneObject& exit(int direction) const { return direction == -1 ? *backPos : *frontPos; }
    /// An aircraft of that vehicle id, in this stand's workshop.
    SceneObject& buildModel(int vehicleID) const;
    /// Takes the place of the one on show.
    void putOnShow(SceneObject& model);

    /// Runs a new aircraft's display list.
    static Routine prepare(SceneObject& model);
    static void attach(SceneObject& model, SceneObject& place);
};

/// Marks the garage's objects.
class GarageParams : public Component {};

}  // namespace QX::Generics
