#pragma once

#include "engine/scene/World.h"

namespace engine {

/// A turn to paint over the cameras' picture: the canvases whose sort order is above `after` and at most `upTo`.
/// The whole screen is the viewport, there is no depth test or culling, and blending is premultiplied.
struct OverlayPass {
    Vec2 screenSize;
    int after;
    int upTo;

    bool covers(int sortOrder) const { return sortOrder > after && sortOrder <= upTo; }
};

/// Where the interface hooks into a drawn frame: once, or several times with cameras between (`Camera::canvasOrder`).
class Overlays : public Service {
public:
    Event<const OverlayPass&> paint;
};

}  // namespace engine
