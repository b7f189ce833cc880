/*
 * Builds the names of controls that are shown to a player from the current bindings. A key goes by
 * what is printed on it or else by its text, a pad control by its short glyph, and keysOrPad()
 * picks between them by connected pad, split screen and last used device. A key without a text
 * falls back to its own name, and an unknown pad control to the keys.
 */
#include "vehicles/input/ControlNames.h"

#include "core/records/DataRef.h"
#include "core/text/TextRef.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyCaps.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

namespace {

/// By the end of a control's name.
constexpr std::pair<std::string_view, std::string_view> kGlyphs[] = {
    {"Button0", "A"},  {"Button1", "B"},  {"Button2", "X"},    {"Button3", "Y"},
    {"Button4", "LB"}, {"Button5", "RB"}, {"Button6", "Back"}, {"Button7", "Start"},
    {"Button8", "L3"}, {"Button9", "R3"}, {"Axis1", "LS"},     {"Axis2", "LS"},
    {"Axis3", "RS"},   {"Axis4", "RS"},   {"Axis5", "LT"},     {"Axis6", "RT"}};

std::optional<TextRef> textFor(std::string_view name) {
    return TextRef::find(fmt::format("controls.{}", name));
}

/// "Keypad5" has no text of its own, and becomes that of "Keypad" and its number.
std::string wordsFor(std::string_view name) {
    if (const auto text = textFor(name)) return text->text();
    // For "Keypad5" this is 6, which splits it into "Keypad" and "5". Without a trailing number it
    // is the whole length, and the name comes back unchanged.
    const std::size_t number = name.find_last_not_of("0123456789") + 1;
    const auto kind = textFor(name.substr(0, number));
    return kind ? fmt::format("{} {}", kind->text(), name.substr(number)) : std::string(name);
}

std::string_view withoutPad(std::string_view control) {
    // npos is the largest value, so the smaller result is the word that was found: 9 for
    // "Joystick1Axis2", which leaves "Axis2".
    const std::size_t start = std::min(control.rfind("Axis"), control.rfind("Button"));
    return start == std::string_view::npos ? control : control.substr(start);
}

Key keyOf(int player, int button) {
    return InfoInputs::instance->button(player, button)._Keycode;
}

std::string keysOrPad(int player, const std::string& keys, int button) {
    const std::string& control = InfoInputs::instance->button(player, button)._AxisName;
    // Pads are numbered from 1 here, players from 0.
    const std::string onPad = input().isPadConnected(player + 1) ? padGlyph(control) : "";
    if (onPad.empty()) return keys;
    // With two players, the device that was used last may be the other one's.
    if (menuSelection().isSplitScreen()) return keys + " / " + onPad;
    return input().lastDevice() == InputDevice::Gamepad ? onPad : keys;
}

}  // namespace

std::string keyLabel(Key key) {
    const std::string printed = printedOn(key);
    return printed.empty() ? wordsFor(withoutPad(keyName(key))) : printed;
}

std::string padLabel(std::string_view control, int side) {
    // "Joystick1Axis2" with side 1 looks up "Axis2Plus", and side 0 does too. Without such a text,
    // that of "Axis2" serves.
    const auto pushed = textFor(fmt::format("{}{}", withoutPad(control), side < 0 ? "Minus" : "Plus"));
    return pushed ? pushed->text() : wordsFor(withoutPad(control));
}

std::string padGlyph(std::string_view control) {
    if (control.ends_with("Axis7") || control.ends_with("Axis8")) return wordsFor("dPad");
    for (const auto& [ending, glyph] : kGlyphs) {
        if (control.ends_with(ending)) return std::string(glyph);
    }
    return {};
}

std::string controlName(int player, int button) {
    return keysOrPad(player, keyLabel(keyOf(player, button)), button);
}

std::string steeringName(int player) {
    constexpr std::pair<int, Key> kArrows[] = {{InputButton::kUp, Key::UpArrow},
                                               {InputButton::kLeft, Key::LeftArrow},
                                               {InputButton::kDown, Key::DownArrow},
                                               {InputButton::kRight, Key::RightArrow}};
    std::string keys;
    bool areArrows = true;
    for (const auto& [button, arrow] : kArrows) {
        keys += (keys.empty() ? "" : " ") + keyLabel(keyOf(player, button));
        // One rebound direction is enough to list all four keys.
        areArrows = areArrows && keyOf(player, button) == arrow;
    }
    // The left button's axis stands for the whole stick.
    return keysOrPad(player, areArrows ? TextRef::named("race.arrows").text() : keys, InputButton::kLeft);
}

}  // namespace QX::Generics
