/*
 * Plays a horizontal screen wipe in two halves and reports their ends to TransitionManager. The
 * Part_01 methods cover the screen and the Part_02 methods uncover it; each only starts a routine
 * and returns true at once. The end is signalled later, when the routine's callback clears the
 * manager's progress flag for that half.
 */
#include "menus/transitions/TransitionAssistants.h"

#include "core/idioms/Sounds.h"
#include "engine/ui/layout/Widget.h"
#include "menus/transitions/TransitionManager.h"

namespace QX::Generics {

namespace {

// Widths per second, so a half that goes from 0 to 1 takes about 0.5 seconds.
constexpr float kWipeSpeed = 2;
constexpr Vec2 kLeftEdge{0, 0.5F};
constexpr Vec2 kRightEdge{1, 0.5F};

void setWidthScale(SceneObject& object, float x) {
    object.setLocalScale({x, object.localScale().y, object.localScale().z});
}

}  // namespace

REGISTER(TransitionAnimAssistant) {
    FIELDS(sfxTransitionVolume);
    METHODS(TransitionPart1Ended, TransitionPart2Ended, PlaySfx);
}

REGISTER(TransitionAssistantHorizontal) {
    FIELDS(objTransition_01);
    METHODS(Part_01_LeftToRight, Part_02_LeftToRight, Part_01_RightToLeft, Part_02_RightToLeft);
}

void TransitionAnimAssistant::TransitionPart1Ended() {
    TransitionManager::instance->TransitionPart1Ended();
}

void TransitionAnimAssistant::TransitionPart2Ended() {
    TransitionManager::instance->TransitionPart2Ended();
}

bool TransitionAnimAssistant::PlaySfx(int value) {
    playSfx(value, sfxTransitionVolume);
    return true;
}

bool TransitionAssistantHorizontal::Part_01_LeftToRight() {
    // The wipe grows from the left edge, and its second half shrinks towards the right edge, so
    // the movement runs one way throughout.
    return cover(kLeftEdge);
}

bool TransitionAssistantHorizontal::Part_02_LeftToRight() {
    return uncover(kRightEdge);
}

bool TransitionAssistantHorizontal::Part_01_RightToLeft() {
    return cover(kRightEdge);
}

bool TransitionAssistantHorizontal::Part_02_RightToLeft() {
    return uncover(kLeftEdge);
}

bool TransitionAssistantHorizontal::cover(Vec2 from) {
    const auto endPart = [](bool) { TransitionManager::instance->isTransitionPart1Progress = false; };
    // The callback is passed by value, so the routine keeps its own copy after this method has
    // returned.
    startRoutine(Part1(endPart, from, kRightEdge, 0, 1, kWipeSpeed));
    return true;
}

bool TransitionAssistantHorizontal::uncover(Vec2 towards) {
    const auto endPart = [](bool) { TransitionManager::instance->isTransitionPart2Progress = false; };
    startRoutine(Part1(endPart, towards, kRightEdge, 1, 0, kWipeSpeed));
    return true;
}

// Serves both halves: the pivot is the edge that stays still while the width scale changes, and
// the scales decide whether it grows or shrinks.
Routine TransitionAssistantHorizontal::Part1(std::function<void(bool)> callback, Vec2 pivotStart, Vec2 pivotEnd,
                                             float scaleStart, float scaleEnd, float speed) {
    SceneObject& wipe = objTransition_01->object();
    objTransition_01->pivot = pivotStart;
    setWidthScale(wipe, scaleStart);
    // The exact comparison ends because moveTowards stops on the target instead of stepping over
    // it.
    while (wipe.localScale().x != scaleEnd) {
        setWidthScale(wipe, moveTowards(wipe.localScale().x, scaleEnd, speed * deltaTime()));
        co_await nextFrame();
    }
    objTransition_01->pivot = pivotEnd;
    callback(true);
}

}  // namespace QX::Generics
