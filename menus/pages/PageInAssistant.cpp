/*
 * Shows or hides two lists of scene objects and starts music, as custom events of a page's entry
 * sequence. The two reveals are routines that go on over several frames, while the other events
 * finish within the call. Each path ends in endPageCustomPart, which releases whoever waits for
 * the custom part to be over.
 */
#include "menus/pages/PageInAssistant.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "menus/transitions/TransitionManager.h"

namespace QX::Generics {

namespace {

constexpr float kQuickInterval = 0.15F;
constexpr float kSlowInterval = 0.5F;

// The list is taken by value, so the routine owns its copy across the waits. The pause also
// follows the last object: three objects at 0.15 seconds end the custom part about 0.45 seconds
// after the first one appears.
Routine showOneByOne(std::vector<Ref<SceneObject>> objects, float interval) {
    // A scene without a transition manager starts at once.
    co_await until(
        [] { return !TransitionManager::instance || !TransitionManager::instance->isTransitionPart2Progress; });
    for (const Ref<SceneObject>& object : objects) {
        show(object, true);
        co_await seconds(interval);
    }
    endPageCustomPart();
}

void hideAll(const std::vector<Ref<SceneObject>>& objects) {
    showAll(objects, false);
    endPageCustomPart();
}

}  // namespace

REGISTER(PageInAssistant) {
    FIELDS(listGrpBtn, listGrpBtn2);
    METHODS(Seq, Seq2, DisableListObj, DisableListObj2, StartNewMusic);
}

Routine PageInAssistant::Seq() {
    return showOneByOne(listGrpBtn, kQuickInterval);
}

Routine PageInAssistant::Seq2() {
    return showOneByOne(listGrpBtn2, kSlowInterval);
}

void PageInAssistant::DisableListObj() {
    hideAll(listGrpBtn);
}

void PageInAssistant::DisableListObj2() {
    hideAll(listGrpBtn2);
}

void PageInAssistant::StartNewMusic(int newMusic) {
    playMusic(newMusic);
    endPageCustomPart();
}

}  // namespace QX::Generics
