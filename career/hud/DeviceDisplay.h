#pragma once

#include "core/text/TextRef.h"
#include "engine/input/Input.h"

namespace engine {
class CanvasGroup;
}

/// Words the text on its object for the device and the language in use. Whoever has a mouse has a keyboard too.
class DeviceText : public Component {
public:
    /// Nothing is shown for a device that is left out.
    std::optional<QX::Generics::TextRef> keyboard;
    std::optional<QX::Generics::TextRef> gamepad;
    std::optional<QX::Generics::TextRef> touch;

    void checkData() const override;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void word();

    InputDevice wordedFor_ = InputDevice::Keyboard;
    int wordedIn_ = 0;
};

/// Fades on-screen controls away while a keyboard or a gamepad is in use. A press on them brings them back.
class PointerControls : public Component {
public:
    Ref<CanvasGroup> group;

protected:
    void onUpdate() override;
};
