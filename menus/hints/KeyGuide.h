#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace QX::Generics {

/// Names a player's controls as a race begins. A touch screen has its own buttons, and gets no guide.
class KeyGuide : public Component {
public:
    int player = 0;
    Ref<Text> steer;
    Ref<Text> boost;
    Ref<Text> brake;
    Ref<Text> powerUp;
    /// Hidden in a race without pickups.
    Ref<SceneObject> powerUpRow;

private:
    void onCreate() override;
    void onEnable() override;
    void wordKeys();
};

}  // namespace QX::Generics
