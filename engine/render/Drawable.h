#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that shows. While it is live, each camera whose mask has its object's layer asks it to draw.
/// A headless run never does, so whatever only the picture needs is made in the first `draw`.
class Drawable : public Component {
public:
    virtual void draw(DrawList& list) = 0;

protected:
    /// An override of either calls it.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
