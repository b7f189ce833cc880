#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Draws the world's cameras and overlays at the screen's size. Made only where a GL ES 3 context is current, whose
/// default framebuffer has 24 bits of depth and no samples of its own. It must go before the world and the context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Gets one more shader ready for the quality level; false when all are. It comes before a frame is drawn, and is
    /// meant for the frames of the start-up screens.
    bool warmUp();
    /// Draws into the default framebuffer; the caller swaps.
    void drawFrame();
    /// Returns once the frame has really been drawn, for timing.
    void finish();
    /// These two read the frame just drawn, so they come before the swap. Rows run from the top.
    std::vector<PackedColor> readPixels() const;
    /// A JPEG if the name ends in .jpg, or else a PNG. False, with a warning, when the file cannot be written.
    bool savePicture(const std::filesystem::path& file) const;
    /// Mesh triangles sent in the last frame.
    int triangleCount() const;

private:
    class Frame;
    std::unique_ptr<Frame> frame_;
};

}  // namespace engine
