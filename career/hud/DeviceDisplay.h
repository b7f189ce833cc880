#pragma once

#include "core/Game.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// Words the text on its object for the device in use. Whoever has a mouse has a keyboard too.
class DeviceText : public Component {
public:
    std::string keyboard;
    std::string gamepad;
    std::string touch;

    void checkData() const override;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    Ref<Text> label_;
};

/// Fades on-screen controls away while a keyboard or a gamepad is in use. A press on them brings them back.
class PointerControls : public Component {
public:
    Ref<CanvasGroup> group;

protected:
    void onUpdate() override;
};
