/*
 * Keeps a flag for each steering direction up to date from a vehicle's input events. A press sets
 * its side and clears the opposite one, so the newer of two wins.
 */
#include "vehicles/input/HeldDirections.h"

#include "vehicles/input/VehicleInputs.h"

namespace QX::Generics {

void HeldDirections::listenTo(VehicleInputs& inputs, const Tracked& owner) {
    inputs.DirDownGetKeyPressed.subscribe(owner, [this] { DirDownGetKeyPressed(); });
    inputs.DirUpGetKeyPressed.subscribe(owner, [this] { DirUpGetKeyPressed(); });
    inputs.DirResetUpDown.subscribe(owner, [this] { DirResetUpDown(); });
    inputs.DirLeftGetKeyPressed.subscribe(owner, [this] { DirLeftGetKeyPressed(); });
    inputs.DirRightGetKeyPressed.subscribe(owner, [this] { DirRightGetKeyPressed(); });
    inputs.DirResetLeftRight.subscribe(owner, [this] { DirResetLeftRight(); });
}

void HeldDirections::press(bool& direction, bool& opposite) {
    // A refused press leaves both flags as they were; resets are not refused.
    if (!acceptsPresses()) return;
    direction = true;
    opposite = false;
}

}  // namespace QX::Generics
