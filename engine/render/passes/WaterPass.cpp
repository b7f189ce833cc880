#include "engine/render/passes/WaterPass.h"

#include "engine/Engine.h"
#include "engine/render/Ground.h"
#include "engine/render/Quality.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"
#include "engine/render/sky/Water.h"

namespace engine {
namespace {

constexpr int kRings = 22;
constexpr int kSpokes = 48;
constexpr int kWaveSize = 256;
constexpr int kChartSize = 640;
/// The chart's 0..1 runs from this far above the water, as a part of the shallows' depth, down to their end.
constexpr float kDryPart = 0.15F;
/// The part of the chart, at each edge, over which the sea falls away to its full depth.
constexpr float kChartMargin = 0.03F;
constexpr double kWavePeriod = 1000;  // seconds after which every motion in the shader repeats

std::vector<float> ringSteps() {
    std::vector<float> steps;
    for (int ring = 0; ring <= kRings; ++ring) steps.push_back(static_cast<float>(ring) / kRings);
    return steps;
}

/// Smooth noise in 0..1 that repeats, with `cells` hills and hollows across the texture.
float tiledNoise(int x, int y, glm::ivec2 cells) {
    const Vec2 at = Vec2(x, y) * Vec2(cells) / static_cast<float>(kWaveSize);
    const auto corner = [&](int dx, int dy) {
        const glm::ivec2 cell = (glm::ivec2(at) + glm::ivec2(dx, dy)) % cells;
        return Random((cell.x * kWaveSize + cell.y) * kWaveSize + cells.x).value();
    };
    const Vec2 blend{smoothStep(glm::fract(at.x)), smoothStep(glm::fract(at.y))};
    return lerp(lerp(corner(0, 0), corner(1, 0), blend.x), lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

/// Red holds the ripples, and green the broad patches that the wind makes.
std::vector<PackedColor> paintWaves() {
    std::vector<PackedColor> pixels;
    for (int y = 0; y < kWaveSize; ++y) {
        for (int x = 0; x < kWaveSize; ++x) {
            const float ripples = 0.6F * tiledNoise(x + y, y, {29, 47}) + 0.4F * tiledNoise(x, y + x, {71, 53});
            pixels.emplace_back(
                Color{ripples, 0.65F * tiledNoise(x, y, {3, 4}) + 0.35F * tiledNoise(x, y, {8, 11}), 0});
        }
    }
    return pixels;
}

std::vector<std::uint8_t> soundDepths(const Bounds& area, const Water& water) {
    const float level = water.object().position().y;
    std::vector<std::uint8_t> depths;
    depths.reserve(static_cast<std::size_t>(kChartSize) * kChartSize);
    for (int row = 0; row < kChartSize; ++row) {
        for (int column = 0; column < kChartSize; ++column) {
            const Vec2 part = (Vec2(column, row) + 0.5F) / static_cast<float>(kChartSize);
            const Vec3 at = area.min + area.size() * Vec3(part.x, 0, part.y);
            const float depth = (level - groundHeightAt(at.x, at.z)) / water.shallowDepth;
            const float edge = std::min({part.x, part.y, 1 - part.x, 1 - part.y});
            const float charted = clamp01((depth + kDryPart) / (1 + kDryPart));
            depths.push_back(PackedColor::pack(lerp(1, charted, edge / kChartMargin - 0.1F)));
        }
    }
    return depths;
}

const gl::Shader& useShader(const Stage& stage, bool lively) {
    return stage.use("water", lively ? "LIVELY" : "");
}

}  // namespace

WaterPass::WaterPass()
    : disc_(ringGrid(ringSteps(), kSpokes)),
      waves_(kWaveSize, kWaveSize, gl::Texture::Format::Rgba, paintWaves().data(), gl::Texture::Sampling::Repeating) {}

void WaterPass::sound(Water& water) {
    water_ = water;
    grounds_ = LiveList<Ground>::all();
    charted_ = Bounds::around({}, Vec3(1));
    for (const Ground* ground : grounds_) charted_.include(ground->groundBounds());
    chart_.emplace(kChartSize, kChartSize, gl::Texture::Format::Red, soundDepths(charted_, water).data());
}

void WaterPass::draw(const Stage& stage, Water& water) {
    if (water_.get() != &water || grounds_ != LiveList<Ground>::all()) sound(water);
    const gl::Shader& shader = useShader(stage, quality().settings().livelyWater);
    const Color tint = stage.sky.waterTint;
    shader.set("deep", (water.deep * tint).rgb());
    shader.set("shallow", (water.shallow * tint).rgb());
    shader.set("foam", (water.foam * tint).rgb());
    shader.set("level", water.object().position().y);
    shader.set("pixelScale", stage.view.pixelScale);
    shader.set("time", static_cast<float>(std::fmod(gameTime(), kWavePeriod)));
    shader.set("chartPlace", Vec4(charted_.min.x, charted_.min.z, 1 / charted_.size().x, 1 / charted_.size().z));
    shader.set("dryPart", kDryPart);
    drawDisc(shader, chart_.value());
}

void WaterPass::rehearse(const Stage& stage, bool lively) {
    // Its sides are no power of two, like those of a real chart: the driver tells the two kinds apart.
    drawDisc(useShader(stage, lively), gl::Texture(3, 3, gl::Texture::Format::Red, nullptr));
}

void WaterPass::drawDisc(const gl::Shader& shader, const gl::Texture& chart) {
    shader.set("waves", 1);
    waves_.bind(1);
    chart.bind(0);
    gl::setBlending(false);
    gl::setDepth(gl::Depth::TestAndWrite);
    gl::setBackFaceCulling(true);
    disc_.geometry().draw();
}

}  // namespace engine
