/*
 * Paints every sprite shape by formula into one strip of a single-channel texture, when the pass
 * is made. A shape's number is also the number of its cell. Since all shapes share that texture, a
 * whole batch is drawn with one call, whatever shapes it mixes.
 */
#include "engine/render/passes/SpritePass.h"

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"

namespace engine {
namespace {

constexpr int kCell = 128;
// In half cells, so a shape stops almost 4 pixels short of the cell's edge.
constexpr float kRadius = 0.94F;

/// A crisp edge: 1 where `distance`, in half cells, is inside.
float inside(float distance) {
    // Scaled to pixels, the edge is one pixel wide: 0.5 on the line itself, 1 half a pixel inside
    // and 0 half a pixel outside.
    return clamp01(0.5F - distance * kCell / 2);
}

float arrow(Vec2 at) {
    // Each pair of factors has a length of about 1, so both results are true distances. The sides
    // meet in a tip at y = 0.94, and the notch cuts the foot upwards to y = -0.4 in the middle.
    // The larger distance keeps only what is inside both.
    const float side = std::abs(at.x) * 0.91F + (at.y - kRadius) * 0.41F;
    const float notch = -(at.y + 0.4F + std::abs(at.x) * 0.55F) * 0.88F;
    return inside(std::max(side, notch));
}

float drop(Vec2 at, float radius) {
    // Faint in the middle at 0.16, and brighter towards the lower rim, where it reaches about
    // 0.63. The gleam is full within 0.08 of its centre and gone at 0.28.
    const float body = 0.16F + 0.6F * std::pow(radius, 4.F) * clamp01(0.55F - at.y * 0.6F);
    const float gleam = clamp01(1.4F - glm::distance(at, Vec2(-0.3F, 0.42F)) * 5);
    return inside(radius - kRadius) * clamp01(body + gleam);
}

float coverage(SpriteShape shape, Vec2 at) {
    const float radius = glm::length(at);
    const float falloff = clamp01(1 - radius / kRadius);
    // A square and a band are read only down their middle, and keep clear of their neighbours.
    const float column = std::abs(at.x) < 0.5F ? 1 : 0;
    switch (shape) {
        case SpriteShape::Square:
            return column;
        case SpriteShape::Disc:
            return inside(radius - kRadius);
        case SpriteShape::Glow:
            // Halfway out this gives 0.25 * 1.5 = 0.375, and it flattens towards the rim so that
            // no edge shows.
            return falloff * falloff * (2 - falloff);
        case SpriteShape::Ring:
            return inside(std::abs(radius - 0.87F) - 0.07F);
        case SpriteShape::Arrow:
            return arrow(at);
        case SpriteShape::Star:
            // The power below 1 bends the sides inwards: the points reach about 0.9 along the
            // axes, but the diagonals only 0.28 in x and y.
            return inside(std::pow(std::abs(at.x), 0.6F) + std::pow(std::abs(at.y), 0.6F) - kRadius);
        case SpriteShape::Drop:
            return drop(at, radius);
        case SpriteShape::Band:
            return column * smoothStep((1 - std::abs(at.y)) * 1.25F);
    }
    return 0;
}

std::vector<std::uint8_t> paintShapes() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell * kSpriteShapeCount; ++x) {
            // Samples the middle of each pixel, so a cell runs evenly from -0.992 to 0.992.
            const Vec2 at = (Vec2(x % kCell, y) + 0.5F) * (2.F / kCell) - 1.F;
            pixels.push_back(PackedColor::pack(coverage(static_cast<SpriteShape>(x / kCell), at)));
        }
    }
    return pixels;
}

}  // namespace

SpritePass::SpritePass()
    : geometry_(sizeof(SpriteBatch::Corner),
                {{3, gl::Attribute::Type::Float, offsetof(SpriteBatch::Corner, position)},
                 {2, gl::Attribute::Type::Float, offsetof(SpriteBatch::Corner, uv)},
                 {4, gl::Attribute::Type::Byte, offsetof(SpriteBatch::Corner, premultiplied)}}),
      shapes_(kCell * kSpriteShapeCount, kCell, gl::Texture::Format::Red, paintShapes().data(),
              gl::Texture::Sampling::Shrinkable) {}

void SpritePass::draw(const Stage& stage, const SpriteBatch& sprites, Place place) {
    // Returns before any state is set, so no caller can count on the state that a draw leaves
    // behind.
    if (sprites.corners().empty()) return;
    const gl::Shader& shader = stage.use("sprite");
    shader.set("place", static_cast<int>(place));
    shader.set("aspect", stage.view.size.x / stage.view.size.y);
    gl::setBlending(true);
    gl::setDepth(gl::Depth::Test);
    gl::setBackFaceCulling(false);
    shapes_.bind();
    geometry_.setVertices(sprites.corners().data(), sprites.corners().size());
    geometry_.draw();
}

}  // namespace engine
