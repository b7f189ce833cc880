/*
 * Packs bitmaps into one texture from left to right on shelves, each as tall as its tallest piece.
 * Places are not freed singly: when no shelf fits any more, `clear` raises `clearing`, so that
 * holders drop their regions while the old pixels are still there, and packing starts again with
 * the white spot.
 */
#include "engine/ui/paint/Atlas.h"

#include <utility>

namespace engine {

namespace {
const glm::ivec2 kSize{2048, 1024};
constexpr int kWhiteSide = 3;
}  // namespace

Atlas::Atlas() : texture_(kSize.x, kSize.y, gl::Texture::Format::Rgba, nullptr) {
    clear();
}

void Atlas::clear() {
    clearing.raise();
    cursor_ = {};
    shelfHeight_ = 0;
    Bitmap spot{glm::ivec2(kWhiteSide)};
    std::ranges::fill(spot.pixels, Bitmap::Pixel(255));
    white_ = add(spot);
    // Shrunk to its middle point, so that filtering reads nothing but white.
    white_.uv = Bounds2::around(white_.uv.centre(), {});
}

glm::ivec2 Atlas::reserve(glm::ivec2 size) {
    // A shelf at y 100 with a height of 30 puts the next one at y 130.
    if (cursor_.x + size.x > kSize.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > kSize.y) clear();
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + glm::ivec2(size.x, 0));
}

Region Atlas::add(const Bitmap& bitmap) {
    // A clear frame keeps the neighbours from bleeding in.
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < bitmap.size.y; ++y) std::copy_n(&bitmap.at(0, y), bitmap.size.x, &framed.at(1, y + 1));
    const glm::ivec2 corner = reserve(framed.size);
    texture_.update(corner.x, corner.y, framed.size.x, framed.size.y, framed.pixels.data());

    const Vec2 topLeft = Vec2(corner + 1) / Vec2(kSize);
    const Vec2 bottomRight = Vec2(corner + 1 + bitmap.size) / Vec2(kSize);
    return {&texture_, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace engine
