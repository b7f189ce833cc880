#include "vehicles/input/ControlNames.h"

#include "core/records/DataRef.h"
#include "engine/input/Input.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

namespace {

/// By the end of a control's name.
constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"Button0", "A"},  {"Button1", "B"},    {"Button2", "X"},     {"Button3", "Y"},  {"Button4", "LB"},
    {"Button5", "RB"}, {"Button6", "Back"}, {"Button7", "Start"}, {"Button8", "L3"}, {"Button9", "R3"},
    {"Axis1", "LS"},   {"Axis2", "LS"},     {"Axis3", "RS"},      {"Axis4", "RS"},   {"Axis5", "LT"},
    {"Axis6", "RT"},   {"Axis7", "D-pad"},  {"Axis8", "D-pad"}};

}  // namespace

std::string_view padLabel(std::string_view control) {
    for (const auto& [ending, label] : kLabels) {
        if (control.ends_with(ending)) return label;
    }
    return {};
}

std::string controlName(int player, int button) {
    const InfoInputs::ButtonKey& binding = InfoInputs::instance->button(player, button);
    const std::string& key = keyName(binding._Keycode);
    const std::string onPad(input().isPadConnected(player + 1) ? padLabel(binding._AxisName) : "");
    if (onPad.empty()) return key;
    // With two players, the device that was used last may be the other one's.
    if (menuSelection().HowManyPlayer > 1) return key + " / " + onPad;
    return input().lastDevice() == InputDevice::Gamepad ? onPad : key;
}

}  // namespace QX::Generics
