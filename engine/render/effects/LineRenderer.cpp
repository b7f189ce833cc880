#include "engine/render/effects/LineRenderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

REGISTER(LineRenderer) {
    FIELDS(points, worldSpace, loop, width, color, glow);
}

void LineRenderer::draw(DrawList& list) {
    if (points.size() < 2) return;
    ribbon_.clear();
    for (const Vec3& point : points) ribbon_.push_back({worldSpace ? point : object().toWorld(point), width, color});
    // Going over the first stretch again closes the seam.
    if (loop) ribbon_.insert(ribbon_.end(), {ribbon_[0], ribbon_[1]});
    list.sprites().addRibbon(list.view(), ribbon_, /*soft=*/false, glow);
}

}  // namespace engine
