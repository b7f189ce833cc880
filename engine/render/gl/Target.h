#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// Somewhere other than the screen to draw into, with a depth buffer.
class Target {
public:
    /// With `samples` above 0 it is anti-aliased, and has no texture of its own.
    Target(Vec2 size, int samples);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    void bind() const;
    static void bindScreen();
    /// Averages the samples into a plain target of the same size.
    void resolveInto(const Target& plain) const;
    const Texture& texture() const { return texture_.value(); }

private:
    unsigned attachStorage(unsigned format, unsigned attachment, int samples) const;

    glm::ivec2 size_;
    unsigned id_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    std::optional<Texture> texture_;
};

/// The screen's pixels, opaque, in rows from the top.
std::vector<PackedColor> readScreen(glm::ivec2 size);
/// Returns once everything asked for has been drawn.
void finish();

}  // namespace engine::gl
