#pragma once

#include <vector>

#include "core/Game.h"

/// A row of the game's layer list, records/layers. Data gives it by name or by number.
struct LayerSlot {
    int index = 0;

    /// The engine layer that the row stands for.
    int layer() const;
    void read(const Node& node, const ReadContext& context);
};

// The rows that code relies on. The second player's showroom shares its row with the boundary: no scene has both.
inline constexpr LayerSlot kFirstShowroomSlot{5};
inline constexpr LayerSlot kSecondShowroomSlot{8};
inline constexpr LayerSlot kBoundarySlot{8};
inline constexpr LayerSlot kVehicleSlot{9};

LayerMask maskOf(const std::vector<LayerSlot>& slots);
/// Puts `object` and everything below it on the slot's layer.
void setLayerOfTree(SceneObject& object, LayerSlot slot);
