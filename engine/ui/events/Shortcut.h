#pragma once

#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Control;

/// Submits the control on its object when a key or a gamepad button is pressed, unless that is inert or covered.
class Shortcut : public Component {
public:
    enum class Action { none, back, pause };

    Action action = Action::back;
    /// Beside those of `action`.
    std::vector<Key> keys;

    /// The topmost control in reach whose shortcut went down in this frame.
    static Ref<Control> pressedControl();
    /// The topmost control in reach with a shortcut for `action`: the one that its keys would submit now.
    static Ref<Control> controlFor(Action action);

    void checkData() const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool wentDown() const;
    template <class Test>
    static Ref<Control> topmost(Test test);
};

}  // namespace engine
