/*
 * Paints one camera's picture, either directly on the screen or into an off-screen target that is
 * then copied or repainted onto it. Each draw first gathers the filters that apply to the camera;
 * one repainting filter, or any anti-aliasing, is enough to choose the targets. These come from a
 * pool that cameras share, and endFrame drops those that went unused since its last call.
 */
#include "engine/render/passes/CameraPass.h"

#include <utility>

#include "engine/render/Quality.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"

namespace engine {
namespace {

/// What lies behind the objects of a camera that does not show the sky.
Color backdropOf(const Camera& camera) {
    // An alpha of 0 makes drawStraight leave the screen as it is, and clears a target to
    // transparent.
    return camera.clear == Camera::Clear::Nothing ? Color{0, 0, 0, 0} : camera.background;
}

void aimAtScreen(const Camera& camera) {
    gl::Target::bindScreen();
    gl::setViewport(camera.pixelRect());
    // A clear ignores the viewport but obeys the scissor, so a camera with only part of the window
    // needs one to spare the rest.
    gl::setScissor(camera.viewport == Vec4(0, 0, 1, 1) ? std::nullopt : std::optional(camera.pixelRect()));
}

}  // namespace

int CameraPass::draw(const Camera& camera) {
    filters_.clear();
    repainters_.clear();
    for (ScreenFilter* filter : LiveList<ScreenFilter>::all()) {
        if (!filter->appliesTo(camera)) continue;
        filters_.push_back(filter);
        if (filter->repaints()) repainters_.push_back(filter);
    }
    const int samples = quality().samples();
    return samples > 0 || !repainters_.empty() ? drawThroughTargets(camera, samples) : drawStraight(camera);
}

int CameraPass::drawStraight(const Camera& camera) {
    aimAtScreen(camera);
    // A clear replaces pixels, so it serves only an opaque backdrop. A translucent one is drawn as
    // a fill over what is already there.
    if (const Color backdrop = backdropOf(camera); !camera.showsSky() && backdrop.a >= 1) {
        gl::clearColor(backdrop);
    } else if (!camera.showsSky() && backdrop.a > 0) {
        gl::Shader::named("fill").use().set("fill", backdrop.rgba());
        gl::coverViewport(true);
    }
    return painter_.paint(camera, filters_);
}

int CameraPass::drawThroughTargets(const Camera& camera, int samples) {
    const Vec2 size{camera.pixelRect().z, camera.pixelRect().w};
    const gl::Target& plain = target(size, 0);
    // Without samples this is the same target as plain, so there is nothing to resolve. Both
    // references stay valid while the pool grows because it is a list.
    const gl::Target& first = target(size, samples);
    first.bind();
    gl::setViewport({0, 0, size});
    gl::setScissor(std::nullopt);
    if (!camera.showsSky()) gl::clearColor(backdropOf(camera));
    const int triangles = painter_.paint(camera, filters_);
    if (samples > 0) first.resolveInto(plain);
    present(camera, &plain);
    return triangles;
}

void CameraPass::present(const Camera& camera, const gl::Target* picture) {
    const Vec2 size{picture->texture().width(), picture->texture().height()};
    // All repainters but the last draw into a target, and the last draws on the screen. With
    // three, the first reads plain and writes a second target, the next reads that and may write
    // plain again. Adding 1 to i, not taking 1 from the size, keeps an empty list from wrapping
    // round.
    for (std::size_t i = 0; i + 1 < repainters_.size(); ++i) {
        // The picture being read is excluded, as a texture must not be drawn into while it is
        // sampled.
        const gl::Target& next = target(size, 0, picture);
        next.bind();
        repainters_[i]->repaint();
        picture->texture().bind();
        gl::coverViewport(false);
        picture = &next;
    }
    aimAtScreen(camera);
    if (repainters_.empty()) {
        gl::Shader::named("copy").use();
    } else {
        repainters_.back()->repaint();
    }
    picture->texture().bind();
    gl::coverViewport(!camera.showsSky());
}

const gl::Target& CameraPass::target(Vec2 size, int samples, const gl::Target* besides) {
    const auto found = std::ranges::find_if(spares_, [&](const Spare& spare) {
        return spare.size == size && spare.samples == samples && &spare.target != besides;
    });
    Spare& spare = found != spares_.end() ? *found : spares_.emplace_back(size, samples);
    spare.used = true;
    return spare.target;
}

void CameraPass::endFrame() {
    // The exchange clears the mark as it reads it, so a target must be asked for again before the
    // next call to be kept.
    spares_.remove_if([](Spare& spare) { return !std::exchange(spare.used, false); });
}

}  // namespace engine
