#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/layout/Bounds2.h"

namespace engine {

/// Premultiplied pixels, in rows from the top.
struct Bitmap {
    using Pixel = glm::u8vec4;

    glm::ivec2 size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 wanted) : size(wanted), pixels(static_cast<std::size_t>(size.x) * size.y) {}
    Pixel& at(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * size.x + x]; }
};

/// A part of a texture. `uv.min` belongs to the picture's bottom left corner.
struct Region {
    const gl::Texture* texture = nullptr;
    Bounds2 uv;
};

/// One texture that letters and icons share, so that a page takes few draw calls. When full, it starts afresh.
class Atlas {
public:
    /// The longest side that `add` takes.
    static constexpr int kLargest = 510;

    /// Raised just before every region is given up.
    Event<> clearing;

    Atlas();

    Region add(const Bitmap& bitmap);
    /// A white spot, for plain colour.
    const Region& white() const { return white_; }

private:
    void clear();
    glm::ivec2 reserve(glm::ivec2 size);

    gl::Texture texture_;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
    Region white_;
};

}  // namespace engine
