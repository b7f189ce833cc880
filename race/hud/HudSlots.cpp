/*
 * Finds a player's HUD pieces by casting an enum value to an index into one of that player's
 * lists, so the order of the enumerators has to match the order in which those lists are filled.
 */
#include "race/hud/HudSlots.h"

#include "core/text/CurrentText.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

namespace {

using Elements = CanvasInGameUIRef::PlayerUIElements;

// `list` picks the member vector, so that widgets and texts share the same checks.
template <class T>
Ref<T> entryOf(int player, std::vector<Ref<T>> Elements::*list, int place) {
    const Ref<CanvasInGameUIRef> hud = CanvasInGameUIRef::instance;
    if (!hud || !hasIndex(hud->listPlayerUIElements, player)) return nullptr;
    const std::vector<Ref<T>>& entries = hud->listPlayerUIElements[player].*list;
    return entryOrNone(entries, place);
}

}  // namespace

Ref<Widget> hudWidget(int player, HudWidget which) {
    return entryOf(player, &Elements::listRectTransform, static_cast<int>(which));
}

Ref<SceneObject> hudObject(int player, HudWidget which) {
    const Ref<Widget> widget = hudWidget(player, which);
    return widget ? &widget->object() : nullptr;
}

Ref<CurrentText> hudText(int player, HudText which) {
    return entryOf(player, &Elements::listTexts, static_cast<int>(which));
}

}  // namespace QX::Generics
