/*
 * Sets a widget's pivot or an object's scale to a listed value, at once or at a steady speed. The
 * one-argument requests check their flag and pass on to the two-argument ones, which skip that
 * check and start a routine.
 */
#include "menus/effects/RectTransVariousMethods.h"

#include "engine/reflect/ArgumentList.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

REGISTER(RectTransVariousMethods) {
    FIELDS(vectorThreeaList, scaleSpeed, bShowEditorScale, pivotaList, pivotSpeed, bShowEditorPivot);
    METHODS(ChangePivotSmooth, ChangePivotStraight, ChangeScaleSmooth, ChangeScaleStraight);
    METHODS_WITH_LIST(ChangePivot, ChangeScale);
}

Routine scaleTowards(Ref<SceneObject> object, Vec3 target, float speed) {
    // Ends on exact equality, which moveTowards reaches because it does not overshoot. From scale
    // 1 to 1.05 in x and y the distance is about 0.07, so speed 1 takes about 0.07 seconds.
    while (object->localScale() != target) {
        object->setLocalScale(moveTowards(object->localScale(), target, speed * deltaTime()));
        co_await nextFrame();
    }
}

void RectTransVariousMethods::ChangePivotSmooth(int vectorID) {
    if (bShowEditorPivot) ChangePivot(vectorID, true);
}

void RectTransVariousMethods::ChangePivotStraight(int vectorID) {
    if (bShowEditorPivot) ChangePivot(vectorID, false);
}

void RectTransVariousMethods::ChangeScaleSmooth(int vectorID) {
    if (bShowEditorScale) ChangeScale(vectorID, true);
}

void RectTransVariousMethods::ChangeScaleStraight(int vectorID) {
    if (bShowEditorScale) ChangeScale(vectorID, false);
}

void RectTransVariousMethods::ChangePivot(int vectorID, bool bSmooth) {
    // An inactive object takes the value at once, even if a smooth change was asked for, and
    // starts no routine.
    if (!object().isActiveInHierarchy()) return PivotStraight(pivotaList.at(vectorID));
    // Pivot and scale share this component's routines, so a request for one also halts a running
    // change of the other where it stands.
    stopRoutines();
    startRoutine(ChangePivotRoutine(pivotaList.at(vectorID), bSmooth));
}

void RectTransVariousMethods::ChangeScale(int vectorID, bool bSmooth) {
    if (!object().isActiveInHierarchy()) return ScaleStraight(vectorThreeaList.at(vectorID));
    stopRoutines();
    startRoutine(ChangeScaleRoutine(vectorThreeaList.at(vectorID), bSmooth));
}

void RectTransVariousMethods::PivotStraight(Vec2 target) {
    object().get<Widget>()->pivot = target;
}

void RectTransVariousMethods::ScaleStraight(Vec3 target) {
    object().setLocalScale(target);
}

Routine RectTransVariousMethods::ChangePivotRoutine(Vec2 target, bool bSmooth) {
    if (!bSmooth) PivotStraight(target);
    // After a straight change the pivot already equals the target, so the loop ends without
    // waiting a frame.
    for (Widget& widget = *object().get<Widget>(); widget.pivotPoint() != target;) {
        widget.pivot = moveTowards(widget.pivotPoint(), target, pivotSpeed * deltaTime());
        co_await nextFrame();
    }
}

Routine RectTransVariousMethods::ChangeScaleRoutine(Vec3 target, bool bSmooth) {
    if (!bSmooth) ScaleStraight(target);
    co_await scaleTowards(object(), target, scaleSpeed);
}

}  // namespace QX::Generics
