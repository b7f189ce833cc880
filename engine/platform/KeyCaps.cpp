/*
 * Finds the caption of a key in the player's own keyboard layout, and falls back on the American
 * one when the video is not running or the layout gives nothing that can be shown.
 */
#include "engine/platform/KeyCaps.h"

#include <SDL.h>

#include "engine/platform/SdlKeys.h"

namespace engine {
namespace {

/// From `Key::Quote` to `Key::Z`.
constexpr std::string_view kAmericanCaps = "',-./0123456789;=[\\]`ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The caps are looked up by distance from `Key::Quote`, so a key added in between needs its
// character here.
static_assert(static_cast<int>(Key::Z) - static_cast<int>(Key::Quote) + 1 == kAmericanCaps.size());
/// The typeface has no letters beyond the Latin ones.
constexpr SDL_Keycode kLastLatin = 0xFF;

// SDL's layout is asked by scancode, so this searches for the first scancode that stands for
// `key`.
SDL_Keycode inPlayersLayout(Key key) {
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        if (keyAtScancode(scancode) == key) return SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    }
    return SDLK_UNKNOWN;
}

}  // namespace

std::string printedOn(Key key) {
    if (key >= Key::F1 && key <= Key::F12) return keyName(key);
    if (key < Key::Quote || key > Key::Z) return {};
    const SDL_Keycode printed = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? inPlayersLayout(key) : SDLK_UNKNOWN;
    // A Cyrillic letter such as 0x444 lies beyond the limit, so its key shows the American cap.
    if (printed > SDLK_SPACE && printed <= kLastLatin) return SDL_GetKeyName(printed);
    return {kAmericanCaps[static_cast<int>(key) - static_cast<int>(Key::Quote)]};
}

}  // namespace engine
