/*
 * Draws a world into a small window and turns the pixels read back into a snapshot that tests can
 * sample and compare.
 */
#include "tests/support/PictureTest.h"

#include "engine/platform/Device.h"

namespace {

Vec3 channelsOf(PackedColor pixel) {
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.F;
}

}  // namespace

Vec3 Snapshot::at(float x, float y) const {
    // Rows count from the top, so y is flipped: (0.25, 0.75) is column 80 of row 45, index 14480.
    const glm::ivec2 place(Vec2(x, 1 - y) * Vec2(kSize));
    return channelsOf(pixels.at(place.y * kSize.x + place.x));
}

float Snapshot::differenceFrom(const Snapshot& other) const {
    constexpr float kPlain = 0.03F;
    float changed = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The distance is over all three channels; a change in one alone counts from 8 steps of
        // 255.
        if (glm::distance(channelsOf(pixels[i]), channelsOf(other.pixels[i])) > kPlain) ++changed;
    }
    return changed / static_cast<float>(pixels.size());
}

PictureTest::PictureTest() {
    device().screenSize = Snapshot::kSize;
}

Snapshot PictureTest::draw() {
    renderer.drawFrame();
    return {renderer.readPixels()};
}
