/*
 * Frames the track once, at the first run: the camera is centred over the box around the
 * checkpoints and keeps its own height.
 */
#include "race/views/CreateMinimap.h"

#include "engine/render/Camera.h"
#include "race/path/PathRef.h"

namespace QX::Generics {

REGISTER(CreateMinimap) {
    FIELDS(cam, roomAround);
}

void CreateMinimap::onFirstRun() {
    if (!PathRef::instance) return;
    Bounds track;
    for (const Vec3& point : PathRef::instance->Track->checkpointsPosition) track.include(point);
    const Vec3 size = track.size();
    // A track of 400 by 300 with 1.25 gives 400 / 2 * 1.25 = 250.
    cam->orthographicSize = std::max(size.x, size.z) / 2 * roomAround;
    cam->object().setPosition({track.center().x, cam->object().position().y, track.center().z});
}

}  // namespace QX::Generics
