/*
 * Combines the enabled groups from an object up to its root, afresh on each call.
 */
#include "engine/ui/layout/CanvasGroup.h"

#include "engine/reflect/Register.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {

REGISTER(CanvasGroup) {
    FIELDS(alpha, interactable, blocks, focusable);
}

GroupState groupStateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* level = &object; level; level = level->parent().get()) {
        const Ref<CanvasGroup> group = level->get<CanvasGroup>();
        if (!group || !group->isEnabled()) continue;
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25. A flag that is false at one level stays
        // false, whatever the other groups say.
        state = {state.alpha * group->alpha, state.interactable && group->interactable, state.blocks && group->blocks,
                 state.focusable && group->focusable};
    }
    const Ref<Canvas> canvas = object.getInParents<Canvas>();
    if (!canvas || !canvas->isLive()) state.alpha = 0;
    return state;
}

}  // namespace engine
