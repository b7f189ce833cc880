/*
 * Draws a frame by going through the live cameras in order and painting the overlays in between.
 * Each camera first lets the canvases up to its `canvasOrder` be painted, and the rest follow
 * after the last camera. `Renderer` passes the work to its hidden `Frame`, which keeps the camera
 * pass from frame to frame. Pictures are saved from the pixels read back from the screen.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Overlays.h"
#include "engine/render/gl/State.h"
#include "engine/render/passes/CameraPass.h"

namespace engine {
namespace {

constexpr int kBelowAll = std::numeric_limits<int>::min();
constexpr int kAboveAll = std::numeric_limits<int>::max();

void aimAtWholeScreen() {
    gl::Target::bindScreen();
    gl::setViewport({0, 0, Vec2(device().screenSize)});
    gl::setScissor(std::nullopt);
}

void paintOverlays(int after, int upTo) {
    // An empty range, as for cameras in a row with the same `canvasOrder`.
    if (upTo == after) return;
    // Cameras draw between these turns, so the whole state is set each time.
    aimAtWholeScreen();
    gl::setBlending(true);
    gl::setDepth(gl::Depth::Ignore);
    gl::setBackFaceCulling(false);
    service<Overlays>().paint.raise({device().screenSize, after, upTo});
}

bool fillsScreen(const Camera* camera) {
    return camera->showsSky() && camera->viewport == Vec4(0, 0, 1, 1);
}

bool save(SDL_Surface& picture, const std::filesystem::path& file) {
    constexpr int kJpegQuality = 82;
    if (file.extension() == ".jpg") return IMG_SaveJPG(&picture, file.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(&picture, file.c_str()) == 0;
}

}  // namespace

class Renderer::Frame {
public:
    void draw() {
        chooseCameras();
        aimAtWholeScreen();
        // A first camera that fills the screen with sky leaves nothing to clear.
        if (cameras_.empty() || !fillsScreen(cameras_.front())) gl::clearColor({0, 0, 0, 1});
        triangles = 0;
        int painted = kBelowAll;
        for (const Camera* camera : cameras_) {
            const int upTo = camera->canvasOrder.value_or(kBelowAll);
            // `painted` is the order reached so far. With one camera without a `canvasOrder` and
            // one at 5, the first paints nothing, the second paints canvases up to 5, and the last
            // call paints those above 5.
            paintOverlays(std::exchange(painted, upTo), upTo);
            triangles += cameraPass_.draw(*camera);
        }
        paintOverlays(painted, kAboveAll);
        cameraPass_.endFrame();
    }

    bool warmUp() { return cameraPass_.rehearse(); }

    int triangles = 0;

private:
    /// In drawing order, without those that a later one would cover.
    void chooseCameras() {
        // An empty optional sorts below any value, so cameras under all the canvases come first.
        const auto rank = [](const Camera* camera) { return std::pair(camera->canvasOrder, camera->order); };
        cameras_.clear();
        for (const Camera* camera : LiveList<Camera>::all()) {
            // Inserting after equals keeps tied cameras in the order of the live list.
            cameras_.insert(std::ranges::upper_bound(cameras_, rank(camera), {}, rank), camera);
        }
        const auto cover = std::find_if(cameras_.rbegin(), cameras_.rend(), fillsScreen);
        // `base()` points one past the camera found, so `prev` steps back to it and it stays. In
        // A, B, C with B filling the screen, only A goes. Canvases due before A are then painted
        // before B.
        if (cover != cameras_.rend()) cameras_.erase(cameras_.begin(), std::prev(cover.base()));
    }

    CameraPass cameraPass_;
    std::vector<const Camera*> cameras_;
};

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

// Defined here because the `unique_ptr` needs the complete `Frame` to delete it.
Renderer::~Renderer() = default;

bool Renderer::warmUp() {
    return frame_->warmUp();
}

void Renderer::drawFrame() {
    frame_->draw();
}

void Renderer::finish() {
    gl::finish();
}

std::vector<PackedColor> Renderer::readPixels() const {
    return gl::readScreen(device().screenSize);
}

bool Renderer::savePicture(const std::filesystem::path& file) const {
    constexpr int kBytes = sizeof(PackedColor);
    const glm::ivec2 size = device().screenSize;
    std::vector<PackedColor> pixels = readPixels();
    // The surface uses the memory of `pixels` without copying, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, kBytes * 8, size.x * kBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // A surface that could not be made counts as a failed save.
    const bool saved = surface && save(*surface, file);
    if (!saved) logWarning("Cannot write {}: {}", file.string(), SDL_GetError());
    return saved;
}

int Renderer::triangleCount() const {
    return frame_->triangles;
}

}  // namespace engine
