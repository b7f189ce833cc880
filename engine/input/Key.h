#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxPads = 4;
inline constexpr int kPadButtons = 20;
inline constexpr int kPadAxes = 10;
inline constexpr int kMouseButtons = 7;

// clang-format off
#define INPUT_KEYS(KEY) \
    KEY(None) KEY(Backspace) KEY(Tab) KEY(Return) KEY(Pause) KEY(Escape) KEY(Space) KEY(Quote) KEY(Comma) KEY(Minus) \
    KEY(Period) KEY(Slash) KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) \
    KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) KEY(Semicolon) KEY(Equals) KEY(LeftBracket) KEY(Backslash) KEY(RightBracket) \
    KEY(BackQuote) KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) \
    KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Delete) KEY(Keypad0) \
    KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4) KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) \
    KEY(Keypad9) KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus) KEY(KeypadPlus) \
    KEY(KeypadEnter) KEY(UpArrow) KEY(DownArrow) KEY(RightArrow) KEY(LeftArrow) KEY(Insert) KEY(Home) KEY(End) \
    KEY(PageUp) KEY(PageDown) KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) \
    KEY(F11) KEY(F12) KEY(CapsLock) KEY(RightShift) KEY(LeftShift) KEY(RightControl) KEY(LeftControl) KEY(RightAlt) \
    KEY(LeftAlt) KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4) KEY(Mouse5) KEY(Mouse6)

/// Whatever is either down or up: a key, a mouse button (0 left, 1 right, 2 middle) or a gamepad button.
/// Data names the last "JoystickButton0" (on any pad) or "Joystick1Button0"; code makes them with `padKey`.
enum class Key {
#define INPUT_ENUMERATOR(name) name,
    INPUT_KEYS(INPUT_ENUMERATOR)
#undef INPUT_ENUMERATOR
    JoystickButton0
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::JoystickButton0) + (kMaxPads + 1) * kPadButtons;

/// The numbers in "Joystick1Button0".
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick };
/// The numbers in "Joystick1Axis1". Right and up are positive, and a trigger runs from 0 to 1.
enum class PadAxis { LeftX = 1, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY };

/// Pads count from 1.
inline constexpr int kAnyPad = 0;

constexpr Key padKey(int pad, PadButton button) {
    return static_cast<Key>(static_cast<int>(Key::JoystickButton0) + pad * kPadButtons + static_cast<int>(button));
}

constexpr bool isPadKey(Key key) {
    return key >= Key::JoystickButton0;
}

constexpr bool isMouseKey(Key key) {
    return key >= Key::Mouse0 && key <= Key::Mouse6;
}

/// "LeftArrow", "None", "Joystick2Button7".
const std::string& keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);
/// "Joystick1Axis2".
std::string padAxisName(int pad, PadAxis axis);

}  // namespace engine
