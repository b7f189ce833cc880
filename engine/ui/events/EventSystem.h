#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

class Control;
class FocusKeeper;
class Navigator;
class PointerRouter;

/// Turns the mouse, fingers, keys and gamepads into the interface's events, and holds the selection.
class EventSystem : public Service {
public:
    /// False stops keys and gamepads from moving the selection, submitting and working shortcuts.
    bool sendNavigationEvents = true;
    /// The input axes that move the selection. Left empty, the arrow keys and every gamepad do.
    std::string horizontalAxis;
    std::string verticalAxis;
    /// Raised for each click of a button or toggle, just before its own event.
    Event<Ref<SceneObject>> clicked;

    EventSystem();
    ~EventSystem() override;

    Ref<SceneObject> selected() const { return selected_; }
    Ref<Control> selectedControl() const;
    /// Empty clears the selection. While keys are in use, a control in reach gets it again after a moment.
    void select(Ref<SceneObject> object);
    /// Submits the selected control unless it is covered. Acts once a frame, so that a press which is also bound
    /// elsewhere counts once.
    void submitSelection();
    /// True from a key or gamepad press until the pointer is used. The focus ring shows meanwhile.
    bool isUsingKeys() const;

private:
    friend class FocusScope;

    void dispatch();

    Ref<SceneObject> selected_;
    std::int64_t submittedFrame_ = -1;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<FocusKeeper> focusKeeper_;
};

inline EventSystem& eventSystem() {
    return service<EventSystem>();
}

}  // namespace engine
