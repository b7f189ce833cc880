#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Element.h"

namespace engine {

/// Something the player can select and work. It sinks while pressed and turns grey while not `interactable` or held
/// back, and eases back to its colours after.
class Control : public Element, public PointerHandler {
public:
    bool interactable = true;
    /// False for a control that keys and gamepads never select.
    bool focusable = true;
    /// Where navigation leads. A side left empty leads to the nearest control that way, if `autoNavigation` is on.
    Ref<Control> up, down, left, right;
    bool autoNavigation = true;
    /// How large it is drawn while pressed.
    float pressScale = 0.95F;

    void setInteractable(bool value) { interactable = value; }
    /// For a rule of the game that refuses the control's presses for a while, such as a save that must not be
    /// disturbed: while `isHeld` answers true the control looks as it does when not `interactable`, so that a press
    /// does not seem to be taken. It still hears presses, for that rule to refuse them.
    void holdBackWhile(bool (*isHeld)()) { isHeld_ = isHeld; }
    bool isHeldBack() const { return isHeld_ && isHeld_(); }
    /// Live and interactable, as are the groups above it.
    bool isUsable() const;
    /// `focusable`, as are the groups above it.
    bool isFocusable() const;
    void select();
    /// What a click or the submit key does. It is ignored while unusable, and for a second time in one frame.
    void submit();
    /// Offered each step of navigation while selected; true keeps the selection here.
    virtual bool takeMove(Vec2 /*direction*/) { return false; }

    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerClick(const Pointer& pointer) override;
    void applyLook(Painter& painter) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    virtual void onSubmit() {}

private:
    bool looksInert() const { return !interactable || isHeldBack(); }
    float pressDepth() const;
    /// 1 while inert, then down to 0 as the colours come back.
    float greyness() const;

    bool (*isHeld_)() = nullptr;
    bool hovered_ = false;
    bool pressed_ = false;
    bool wasInert_ = false;
    double releasedAt_ = -1;
    double recolouredAt_ = -1;
    std::int64_t submittedFrame_ = -1;
};

}  // namespace engine
