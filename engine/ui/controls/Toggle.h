#pragma once

#include "engine/reflect/Call.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A switch that a click or `submit()` flips; or, with a `group`, one of several choices.
class Toggle : public Control {
public:
    /// Scene data's initial state; code changes it with `setOn`.
    bool isOn = false;
    /// Shown while it is on, and while it is off.
    Ref<SceneObject> onMark, offMark;
    /// An object above the toggles of which one at most is on. A click never turns that one off.
    Ref<SceneObject> group;
    SceneEvent<bool> onValueChanged;

    /// Raises `onValueChanged` when that is a change.
    void setOn(bool value);
    void setOnSilently(bool value);

protected:
    void onCreate() override { setOnSilently(isOn); }
    void onSubmit() override;

private:
    void turnOthersOff();
};

}  // namespace engine
