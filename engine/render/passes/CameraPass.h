#pragma once

#include <list>

#include "engine/render/gl/Target.h"
#include "engine/render/passes/Rehearsal.h"

namespace engine {

/// Puts one camera's picture on the screen: straight, or by way of a target when it is anti-aliased or repainted.
class CameraPass {
public:
    /// Returns the number of mesh triangles sent.
    int draw(const Camera& camera);
    /// Frees the targets that no camera has used since the last call.
    void endFrame();
    bool rehearse() { return rehearsal_.advance(); }

private:
    struct Spare {
        Spare(Vec2 pixels, int sampleCount) : target(pixels, sampleCount), size(pixels), samples(sampleCount) {}

        gl::Target target;
        Vec2 size;
        int samples;
        bool used = false;
    };

    int drawStraight(const Camera& camera);
    int drawThroughTargets(const Camera& camera, int samples);
    void present(const Camera& camera, const gl::Target* picture);
    const gl::Target& target(Vec2 size, int samples, const gl::Target* besides = nullptr);

    ScenePainter painter_;
    Rehearsal rehearsal_{painter_};
    std::vector<ScreenFilter*> filters_;
    std::vector<ScreenFilter*> repainters_;
    std::list<Spare> spares_;
};

}  // namespace engine
