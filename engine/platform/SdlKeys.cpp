/*
 * Translates SDL's scancodes and mouse button numbers into the engine's keys. A table pairs the
 * start of a run of scancodes with the key it begins at, and a scancode inside a run is moved
 * equally far from that key. Whatever no run or button range covers comes out as `Key::None`, so
 * callers may pass on codes unchecked.
 */
#include "engine/platform/SdlKeys.h"

#include <SDL.h>

namespace engine {
namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    // One suits a key that stands alone, so the table's single entries leave it out.
    int count = 1;
};

// clang-format off
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_1, Key::Alpha1, 9}, {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9}, {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide, 5},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_PAUSE, Key::Pause}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_EQUALS, Key::Equals}, {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RCTRL, Key::RightControl}, {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_LALT, Key::LeftAlt},
};
// clang-format on

Key after(Key key, int places) {
    // Counts on the values of `Key` being consecutive within a run; reordering them there would
    // silently give wrong keys.
    return static_cast<Key>(static_cast<int>(key) + places);
}

}  // namespace

// The first run that holds the scancode wins. `SDL_SCANCODE_C` is two past `SDL_SCANCODE_A` and 2
// < 26, so it gives the key two places after `Key::A`.
Key keyAtScancode(int scancode) {
    for (const KeyRun& run : kKeyRuns) {
        if (scancode >= run.first && scancode < run.first + run.count) return after(run.key, scancode - run.first);
    }
    return Key::None;
}

Key mouseKey(int sdlButton) {
    // SDL counts left, middle, right as 1, 2, 3, while the engine has right before middle. These
    // two are therefore matched by name first; the rest keep their distance, so button 1 is
    // `Mouse0`.
    if (sdlButton == SDL_BUTTON_RIGHT) return Key::Mouse1;
    if (sdlButton == SDL_BUTTON_MIDDLE) return Key::Mouse2;
    return sdlButton >= 1 && sdlButton <= kMouseButtons ? after(Key::Mouse0, sdlButton - 1) : Key::None;
}

}  // namespace engine
