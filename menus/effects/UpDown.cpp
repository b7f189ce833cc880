/*
 * Follows the selected button and scrolls the list until its entry is in view. The view's height
 * is read once, on the first run.
 */
#include "menus/effects/UpDown.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"

namespace QX::Generics {

namespace {

/// An entry nearer than this to the top of the view counts as out of it.
constexpr float kTopMargin = 15;

}  // namespace

REGISTER(UpDown) {
    FIELDS(_RefPos, ScrollMovement);
}

void UpDown::checkData() const {
    if (!object().get<ScrollView>() || !_RefPos) throw DataError("an UpDown needs a ScrollView beside it, and _RefPos");
}

void UpDown::onFirstRun() {
    updateLayout();
    _ScrollView = object().get<ScrollView>();
    _ScrollViewHeight = _ScrollView->bounds().size().y;
    _content = _ScrollView->content;
}

void UpDown::onUpdate() {
    // Turning the wheel drops the selection, or the list would be pulled back to the selected
    // entry.
    if (input().scroll().y != 0) return eventSystem().select(nullptr);
    const Ref<SceneObject> entry = selectedEntry();
    if (!entry) return;
    // With _RefPos at 0, the content at 100 and an entry at -150, the depth is 50, which needs no
    // scrolling in a view 400 high. An entry at -80 gives -20 and scrolls up.
    const float depth = _RefPos->localPosition().y - entry->localPosition().y - _content->object().localPosition().y;
    const float position = _ScrollView->normalizedPosition().y;
    if (depth < kTopMargin) _ScrollView->setVerticalPosition(position + ScrollMovement);
    if (depth > _ScrollViewHeight) _ScrollView->setVerticalPosition(position - ScrollMovement);
}

Ref<SceneObject> UpDown::selectedEntry() const {
    const auto parentOf = [](Ref<SceneObject> object) { return object ? object->parent() : nullptr; };
    const Ref<SceneObject> entry = parentOf(parentOf(eventSystem().selected()));
    // A selected object elsewhere in the interface fails this test and does not move the list.
    return parentOf(entry).get() == &_content->object() ? entry : nullptr;
}

}  // namespace QX::Generics
