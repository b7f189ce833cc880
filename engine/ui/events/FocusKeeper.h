#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Control;
class FocusScope;

/// Keeps the selection on something useful as panels open and close. It works at the end of the frame, so that the
/// press which opened a panel never reaches the control selected in it.
class FocusKeeper {
public:
    void update();
    /// `earlier` gets the selection back, unless something else has it by the end of the frame.
    void handBack(Ref<SceneObject> earlier);
    void noteSelection(bool cleared);

private:
    static bool tryOpening(FocusScope& scope);
    void replaceLostSelection();
    float patienceWith(Ref<Control> current) const;

    Ref<SceneObject> handedBack_;
    bool wasCleared_ = false;
    float secondsOutOfReach_ = 0;
};

}  // namespace engine
