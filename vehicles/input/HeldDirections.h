#pragma once

#include "core/Game.h"

namespace QX::Generics {

class VehicleInputs;

/// The steering directions that a vehicle's input events say are held, for the components that act on them later.
class HeldDirections {
public:
    bool b_Left = false;
    bool b_Right = false;
    bool b_Up = false;
    bool b_Down = false;

    void DirLeftGetKeyPressed() { press(b_Left, b_Right); }
    void DirRightGetKeyPressed() { press(b_Right, b_Left); }
    void DirUpGetKeyPressed() { press(b_Up, b_Down); }
    void DirDownGetKeyPressed() { press(b_Down, b_Up); }
    void DirResetLeftRight() { b_Left = b_Right = false; }
    void DirResetUpDown() { b_Up = b_Down = false; }
    void DirLeftGetKeyUp() { b_Left = false; }
    void DirRightGetKeyUp() { b_Right = false; }
    void DirUpGetKeyUp() { b_Up = false; }
    void DirDownGetKeyUp() { b_Down = false; }

protected:
    ~HeldDirections() = default;

    /// `owner` is the component that this is a part of.
    void listenTo(VehicleInputs& inputs, const Tracked& owner);
    virtual bool acceptsPresses() const { return true; }

private:
    void press(bool& direction, bool& opposite);
};

}  // namespace QX::Generics
