/*
 * Applies one of two stored layouts to the cameras and HUD widgets, chosen by whether the menu
 * asked for a split screen. A layout is a list of steps, each of which points by type and index
 * into that layout's own list of camera or widget edits. The steps run in their listed order, so a
 * later edit of the same widget wins. checkData vouches for the indices that layOutRoutine then
 * uses untested.
 */
#include "race/views/InitUIDependingGameMode.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

namespace {

using Layouts = InitUIDependingGameMode;

constexpr int kSplitLayout = 0;
constexpr int kFullLayout = 1;

void apply(const Layouts::CameraElement& edit) {
    // There is no branch that switches a camera off, unlike the widgets below, which follow
    // b_Enabled both ways.
    if (edit.b_Enabled) edit.cam->object().setActive(true);
    if (edit.b_ViewportRect) {
        edit.cam->viewport = {edit.ViewportRectX, edit.ViewportRectY, edit.ViewportRectW, edit.ViewportRectH};
    }
}

void apply(const Layouts::RectTransformElement& edit) {
    Widget& widget = *edit.rect;
    widget.object().setActive(edit.b_Enabled);
    if (edit.b_Scale) widget.object().setLocalScale(edit.newScale);
    if (edit.b_Anchors) widget.anchor = {edit.newAnchorMin, edit.newAnchorMax};
    if (edit.b_Pivot) widget.pivot = edit.newPivot;
}

// A step whose type is neither camera nor widget passes as sound, and layOutRoutine passes over it
// too.
bool isDangling(const Layouts::StepElement& step, const Layouts::InitGameMode& layout) {
    return (step.type == Layouts::StepElement::kCamera && !hasIndex(layout.listCamera, step.idInTheList)) ||
           (step.type == Layouts::StepElement::kWidget && !hasIndex(layout.listRectTransform, step.idInTheList));
}

}  // namespace

REGISTER(InitUIDependingGameMode::StepElement) {
    FIELDS(type, idInTheList);
}

REGISTER(InitUIDependingGameMode::RectTransformElement) {
    FIELDS(rect, b_Enabled, b_Scale, newScale, b_Anchors, newAnchorMin, newAnchorMax, b_Pivot, newPivot);
}

REGISTER(InitUIDependingGameMode::CameraElement) {
    FIELDS(cam, b_Enabled, b_ViewportRect, ViewportRectX, ViewportRectY, ViewportRectW, ViewportRectH);
}

REGISTER(InitUIDependingGameMode::InitGameMode) {
    FIELDS(steps, listRectTransform, listCamera);
}

REGISTER(InitUIDependingGameMode) {
    FIELDS(listInitGameMode);
    METHODS(bInitSpliScreenUI);
}

void InitUIDependingGameMode::checkData() const {
    // Having index 1 means having index 0 as well, so this one test covers both layouts.
    if (!hasIndex(listInitGameMode, kFullLayout)) throw DataError("there must be two layouts");
    for (const InitGameMode& layout : listInitGameMode) {
        for (const StepElement& step : layout.steps) {
            if (isDangling(step, layout)) throw DataError("a step of a layout names an edit that is not in its list");
        }
    }
}

void InitUIDependingGameMode::onCreate() {
    keepFirst(instance, *this);
}

bool InitUIDependingGameMode::bInitSpliScreenUI() {
    return step(layOutRoutine());
}

Routine InitUIDependingGameMode::layOutRoutine() {
    const InitGameMode& layout = listInitGameMode[menuSelection().isSplitScreen() ? kSplitLayout : kFullLayout];
    for (const StepElement& edit : layout.steps) {
        if (edit.type == StepElement::kCamera) apply(layout.listCamera[edit.idInTheList]);
        if (edit.type == StepElement::kWidget) apply(layout.listRectTransform[edit.idInTheList]);
    }
    // Nothing here waits, so the layout is applied in one go; the co_return is what makes the body
    // a coroutine.
    co_return;
}

}  // namespace QX::Generics
