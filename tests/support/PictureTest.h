#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "tests/support/WorldTest.h"

/// A drawn frame. Places are parts of the screen, from the bottom left.
struct Snapshot {
    static constexpr glm::ivec2 kSize{320, 180};

    Vec3 at(float x, float y) const;
    /// The part of the pixels that are plainly not the same in `other`.
    float differenceFrom(const Snapshot& other) const;

    std::vector<PackedColor> pixels;
};

/// As a base of its own, the window outlives the world.
struct OffscreenWindow {
    Window window{{.size = Snapshot::kSize, .offscreen = true}};
};

/// A world that can be drawn, on a small screen.
class PictureTest : private OffscreenWindow, public WorldTest {
protected:
    PictureTest();
    Snapshot draw();

    Renderer renderer;
};
