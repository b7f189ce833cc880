#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Moves its widget's pivot or scale to one of the listed values. A new request stops the one before.
class RectTransVariousMethods : public Component {
public:
    std::vector<Vec3> vectorThreeaList{Vec3(1), Vec3(1.05F, 1.05F, 1)};
    float scaleSpeed = 1;
    /// False makes the one-argument scale requests do nothing; `bShowEditorPivot` does the same for the pivot.
    bool bShowEditorScale = true;
    std::vector<Vec2> pivotaList{Vec2(0.5F, 0.4F), Vec2(0.5F, 0)};
    float pivotSpeed = 1;
    bool bShowEditorPivot = true;

    void ChangePivotSmooth(int vectorID);
    void ChangePivotStraight(int vectorID);
    void ChangeScaleSmooth(int vectorID);
    void ChangeScaleStraight(int vectorID);
    void ChangePivot(int vectorID, bool bSmooth);
    void ChangeScale(int vectorID, bool bSmooth);
    void PivotStraight(Vec2 target);
    void ScaleStraight(Vec3 target);

private:
    Routine ChangePivotRoutine(Vec2 target, bool bSmooth);
    Routine ChangeScaleRoutine(Vec3 target, bool bSmooth);
};

/// Moves an object's scale in a straight line to `target`, at `speed` units a second.
Routine scaleTowards(Ref<SceneObject> object, Vec3 target, float speed);

}  // namespace QX::Generics
