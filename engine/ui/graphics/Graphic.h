#pragma once

#include "engine/math/Color.h"
#include "engine/ui/layout/Element.h"

namespace engine {

/// What images and texts share.
class Graphic : public Element {
public:
    Color color;

    void setColor(Color value) { color = value; }
    void setAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
