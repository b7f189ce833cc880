#pragma once

#include "core/Game.h"

namespace engine {
class Widget;
}

namespace QX::Generics {

/// Spins the rectangles below its object, except those named "Grp".
class BackAnim : public Component {
public:
    std::vector<Ref<Widget>> rectList;
    float speed = 30;  // degrees a second

private:
    void onFirstRun() override;
    void onUpdate() override;
};

}  // namespace QX::Generics
