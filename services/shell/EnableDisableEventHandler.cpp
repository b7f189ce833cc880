#include "core/Game.h"

/// Lets scene data act when its object is shown or hidden.
class EnableDisableEventHandler : public Component {
public:
    SceneEvent<> onEnableEvent;
    SceneEvent<> onDisableEvent;

private:
    void onEnable() override { onEnableEvent.raise(); }
    void onDisable() override { onDisableEvent.raise(); }
};

REGISTER(EnableDisableEventHandler) {
    FIELDS(onEnableEvent, onDisableEvent);
}
