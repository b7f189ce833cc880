#pragma once

#include "core/Game.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class CanvasGroup;
}

namespace QX::Generics {

class ButtonCustom;

/// Selects its button when the mouse points at it, grows it while it is selected, and plays its sounds.
class ButtonNavigation : public Component, public PointerHandler, public SelectionHandler {
public:
    bool b_AutoSelect = true;
    bool b_ClicSoundSelect = true;
    int clicSoundID = 0;
    bool b_OnClicSound = true;
    int onClicSoundIDAllowed = 1;
    int onClicSoundIDWrong = 4;
    float volumeClic = 0.5F;
    bool b_ScaleSelect = true;
    /// The scale at rest, taken from the object.
    Vec3 refScale{1};
    Vec3 scale{1.1F, 1.1F, 1};
    float scaleSpeed = 2;
    /// Its page; the nearest group above when left out.
    Ref<CanvasGroup> canvasGroup;
    /// `eventInit` is raised at the start, and after an exit sequence that began with this button selected.
    SceneEvent<> eventInit, eventEnter, eventExit, eventPointerDown, eventPointerUp;
    Ref<ButtonCustom> buttonCustom;

    void OnPointerEnter(const Pointer& eventData);
    // NOLINTBEGIN(bugprone-virtual-near-miss): with nothing to do, these two need not hear the events.
    void OnPointerExit(const Pointer&) {}
    void OnPointerClick(const Pointer&) {}
    // NOLINTEND(bugprone-virtual-near-miss)
    void OnSelect();
    void OnDeselect();
    void OnPointerDown(const Pointer& pointerEventData);
    void OnPointerUp(const Pointer& pointerEventData);
    void OnClickQX();
    void SetSelected();
    Routine ChangeScaleRoutine(Vec3 target);
    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    void onDisable() override;
    void onPointerEnter(const Pointer& pointer) override { OnPointerEnter(pointer); }
    void onPointerDown(const Pointer& pointer) override { OnPointerDown(pointer); }
    void onPointerUp(const Pointer& pointer) override { OnPointerUp(pointer); }
    void onSelect() override { OnSelect(); }
    void onDeselect() override { OnDeselect(); }
    void scaleTo(Vec3 target);
};

}  // namespace QX::Generics
