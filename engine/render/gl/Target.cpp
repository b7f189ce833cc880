/*
 * Creates framebuffers to draw into, resolves multisampled ones into plain ones and reads the
 * screen back. A plain target draws its colour into a texture that can be sampled later, while a
 * multisampled one uses a renderbuffer and has to be resolved first. Binding is global state:
 * constructing or resolving a target leaves the framebuffer binding changed.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Target::Target(Vec2 size, int samples) : size_(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // The device may offer fewer samples than asked for.
    samples = std::min(samples, mostSamples);
    glGenFramebuffers(1, &id_);
    // The attachments below go to the bound framebuffer, so it is bound first.
    bind();
    depth_ = attachStorage(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
    if (samples > 0) {
        color_ = attachStorage(GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    } else {
        texture_.emplace(size_.x, size_.y, Texture::Format::Rgba, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    }
}

Target::~Target() {
    glDeleteFramebuffers(1, &id_);
    // A plain target leaves `color_` at 0, which GL ignores here.
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

unsigned Target::attachStorage(unsigned format, unsigned attachment, int samples) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
}

void Target::bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Target::resolveInto(const Target& plain) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.id_);
    // A multisampled source can be resolved only between equal rectangles. Afterwards `plain`
    // stays bound for drawing and this target for reading.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<PackedColor> readScreen(glm::ivec2 size) {
    std::vector<PackedColor> pixels(static_cast<std::size_t>(size.x) * size.y);
    Target::bindScreen();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return pixels.begin() + y * size.x; };
    // GL gives the bottom row first, so rows are swapped from the outside in. With 5 rows, 0
    // trades with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (PackedColor& pixel : pixels) pixel.a = PackedColor().a;
    return pixels;
}

void finish() {
    glFinish();
}

}  // namespace engine::gl
