#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// On a desktop, selects a button when a stick or a key is pushed while none is selected.
class PreventGamepadNoSelection : public Component {
public:
    static inline Ref<PreventGamepadNoSelection> instance;

    std::string HorizontalAxis;
    std::string VerticalAxis;

    void MPreventGamepadNoSelection();
    Ref<SceneObject> findAButton() const;

private:
    void onCreate() override;
    void onFirstRun() override;
    void onUpdate() override;
};

}  // namespace QX::Generics
