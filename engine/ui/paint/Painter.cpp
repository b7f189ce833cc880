/*
 * Clips quads in screen pixels and gathers their triangles until the texture changes, the atlas
 * clears or the caller is done, when `flush` draws them in one call. `begin` comes first, and the
 * texture is chosen before the quads that use it are added. Clips are a stack of lines of which
 * the first `state.clipCount` count, so putting back an earlier state also drops the clips added
 * since.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/render/gl/Shader.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {

namespace {

/// Above this area, not sampling a texture saves more than one more draw call costs.
constexpr float kLargeAreaPixels = 20'000;
// The weights add up to 1, so a grey stays the same at any saturation.
const Vec3 kLuminance{0.3F, 0.59F, 0.11F};

PaintVertex between(const PaintVertex& a, const PaintVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

}  // namespace

Painter::Painter()
    : geometry_(sizeof(PaintVertex), {{2, gl::Attribute::Type::Float, offsetof(PaintVertex, position)},
                                      {2, gl::Attribute::Type::Float, offsetof(PaintVertex, uv)},
                                      {4, gl::Attribute::Type::Float, offsetof(PaintVertex, color)}}) {
    // Triangles still waiting point at the atlas's present contents, so they must be drawn before
    // its places are filled anew.
    atlas_.clearing.subscribe(*this, &Painter::flush);
}

void Painter::begin(Vec2 screenSize) {
    screenSize_ = screenSize;
    canvasScale_ = Canvas::scaleFactor();
    texture_ = nullptr;
    state = {};
    pictures_.dropUnused();
}

void Painter::flush() {
    if (!indices_.empty()) {
        const gl::Shader& shader = gl::Shader::named("interface", texture_ ? "TEXTURED" : "").use();
        shader.set("screenSize", screenSize_);
        if (texture_) texture_->bind();
        geometry_.setVertices(vertices_.data(), vertices_.size());
        geometry_.setIndices(indices_);
        geometry_.draw();
    }
    vertices_.clear();
    indices_.clear();
}

void Painter::enter(const Transform& child) {
    // Goes first, as the child's position is measured along the parent's axes.
    moveBy(child.localPosition());
    const Quat turn = child.localRotation();
    const Vec3 scale = child.localScale();
    state.axes = state.axes * glm::mat2(Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y);
}

void Painter::scaleAbout(Vec2 point, float scale) {
    // Keeps `point` where it is: for 10 and a scale of 2 it moves by -10, and -10 + 2 * 10 is 10
    // again.
    moveBy(point * (1 - scale));
    state.axes *= scale;
}

void Painter::clipBehind(Vec2 point, Vec2 normal) {
    // The line's direction is mapped and not its normal, which uneven scaling would leave askew.
    // The determinant's sign turns the result round where the axes mirror.
    const Vec2 along = state.axes * Vec2(-normal.y, normal.x);
    const Vec2 facing = Vec2(along.y, -along.x) * glm::sign(glm::determinant(state.axes));
    // Cuts off lines left by states that have since been put back, so that the new one is the last
    // that counts.
    clips_.resize(state.clipCount++);
    clips_.push_back({facing, glm::dot(facing, toScreen(point))});
}

void Painter::clipTo(const Bounds2& box) {
    clipBehind(box.min, {1, 0});
    clipBehind(box.min, {0, 1});
    clipBehind(box.max, {-1, 0});
    clipBehind(box.max, {0, -1});
}

float Painter::scale() const {
    return std::max(glm::length(state.axes[0]), glm::length(state.axes[1]));
}

float Painter::rasterScale() const {
    constexpr float kStepsPerDoubling = 2;
    // At 1.1 times the canvas's scale this rounds to step 0, and at 1.3 times to half a doubling,
    // which makes 1.41 times.
    const float doublings = std::clamp(std::log2(scale() / canvasScale_), -2.F, 2.F);
    return canvasScale_ * std::exp2(std::round(doublings * kStepsPerDoubling) / kStepsPerDoubling);
}

bool Painter::mayShow(const Bounds2& box) const {
    const std::array corners{toScreen(box.min), toScreen(box.max), toScreen(box.at({0, 1})), toScreen(box.at({1, 0}))};
    return std::ranges::none_of(clipLines(), [&](const ClipLine& line) {
        return std::ranges::all_of(corners, [&](Vec2 corner) { return line.distanceTo(corner) < 0; });
    });
}

Vec4 Painter::shaded(Color color) const {
    const Vec3 rgb = glm::mix(Vec3(glm::dot(color.rgb(), kLuminance)), color.rgb(), state.saturation);
    return Vec4(glm::min(rgb * state.brightness, 1.F), 1) * clamp01(color.a * state.alpha);
}

void Painter::useTexture(const gl::Texture* texture) {
    if (texture != texture_) flush();
    texture_ = texture;
}

Vec2 Painter::usePlainColor(float pixels) {
    const Region& white = atlas_.white();
    // Small shapes use the atlas's white spot and so join a batch of letters and icons. After any
    // other texture, or for a large area, no texture is used.
    if (texture_ != white.texture || pixels > kLargeAreaPixels) useTexture(nullptr);
    return white.uv.min;
}

void Painter::addQuad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const PaintVertex& d) {
    polygon_ = {a, b, c, d};
    for (const ClipLine& line : clipLines()) cutPolygon(line);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
    // A fan from the first corner: five corners left by a cut give three triangles, and none give
    // nothing.
    for (std::uint32_t i = 2; i < polygon_.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Painter::cutPolygon(const ClipLine& line) {
    if (std::ranges::all_of(polygon_, [&](const PaintVertex& v) { return line.distanceTo(v.position) >= 0; })) return;
    cut_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const PaintVertex& from = polygon_[i];
        const PaintVertex& to = polygon_[(i + 1) % polygon_.size()];
        const float start = line.distanceTo(from.position);
        const float end = line.distanceTo(to.position);
        if (start >= 0) cut_.push_back(from);
        // The two distances lie on either side of 0, so the fraction stays within 0 and 1: 3 and
        // -1 cut at 3 / 4.
        if ((start >= 0) != (end >= 0)) cut_.push_back(between(from, to, start / (start - end)));
    }
    std::swap(polygon_, cut_);
}

}  // namespace engine
