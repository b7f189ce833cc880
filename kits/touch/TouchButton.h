#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/reflect/Call.h"
#include "engine/ui/controls/Control.h"

namespace kits {
using namespace engine;

/// An on-screen button that holds an input axis or a key for as long as a finger is on it.
class TouchButton : public Control {
public:
    std::string axis;
    Key key = Key::None;
    SceneEvent<> pressed, released;

    TouchButton();

    bool isHeld() const { return fingers_ > 0; }
    /// 1 while held, else 0.
    float value() const { return isHeld() ? 1.F : 0.F; }

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

protected:
    void onDisable() override;

private:
    void setFingers(int count);

    int fingers_ = 0;
};

}  // namespace kits
