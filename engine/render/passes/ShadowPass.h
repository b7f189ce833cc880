#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/passes/Stage.h"

namespace engine {

class ShadowCaster;

/// Drapes each caster's outline over what lies under it.
class ShadowPass {
public:
    ShadowPass();
    void draw(const Stage& stage);
    void rehearse(const Stage& stage);

private:
    void drawShadow(const Stage& stage, ShadowCaster& caster);

    gl::Geometry sheet_;
};

}  // namespace engine
