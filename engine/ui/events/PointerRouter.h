#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

struct Touch;

/// Follows the mouse and each finger, and tells the objects under them of hovers, presses, clicks and drags.
class PointerRouter {
public:
    void update();

private:
    struct Track {
        Pointer pointer;
        Ref<SceneObject> hovered, pressed, draggable;
        bool isDragging = false;
    };

    void updateMouse();
    void updateFinger(const Touch& touch);
    void turnWheel() const;
    static void hover(Track& track, Ref<SceneObject> hit);
    static void press(Track& track, Ref<SceneObject> hit);
    static void drag(Track& track);
    static void release(Track& track, Ref<SceneObject> hit);

    Track mouse_;
    std::map<int, Track> fingers_;
};

}  // namespace engine
