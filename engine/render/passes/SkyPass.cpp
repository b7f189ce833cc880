/*
 * Draws a dome with the sky's gradient, then lays stars and the sun or moon over it as sprites.
 * Depth is tested but not written, so the sky shows only where nothing nearer was drawn before.
 * The sprite batch is rebuilt on every draw, and its order matters: what is added later covers
 * what came earlier.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/math/Random.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/State.h"

namespace engine {
namespace {

constexpr int kSpokes = 40;
constexpr float kGlowSize = 5.5F;  // times the sun's
constexpr Vec2 kStarDegrees{0.22F, 0.75F};
constexpr Color kStarColor{0.86F, 0.92F, 1};

struct Crater {
    Vec2 place;  // in moon diameters
    float size;
};
constexpr Crater kCraters[] = {{{-0.17F, 0.14F}, 0.3F}, {{0.19F, -0.03F}, 0.19F}, {{-0.02F, -0.25F}, 0.15F}};
constexpr Color kCraterColor{0.5F, 0.58F, 0.78F, 0.3F};

}  // namespace

// The rings are degrees of elevation, closest where the gradient is steepest.
SkyPass::SkyPass() : dome_(ringGrid({90, 65, 50, 40, 32, 25, 19, 14, 10, 7, 4.5F, 2, 0, -8, -30, -90}, kSpokes)) {}

void SkyPass::draw(const Stage& stage, SpritePass& spritePass) {
    stage.use("sky");
    gl::setBlending(false);
    gl::setDepth(gl::Depth::Test);
    gl::setBackFaceCulling(false);
    dome_.geometry().draw();

    sprites_.clear();
    addStars(stage);
    addSun(stage);
    spritePass.draw(stage, sprites_, SpritePass::Place::Sky);
}

void SkyPass::addStars(const Stage& stage) {
    // The stars are worked out anew on each draw, so they hold their places only while a new
    // Random begins with the same numbers.
    Random random;
    for (int i = 0; i < stage.sky.stars; ++i) {
        // An even spread of heights, not of angles, spreads the stars evenly over the half sphere.
        const float height = random.value();
        const float heading = random.range(0.F, 2 * kPi);
        // The fifth power makes large stars rare: 0.5 becomes 0.03, a size of about 0.24 degrees.
        const float magnitude = std::pow(random.value(), 5.F);
        const float level = std::sqrt(1 - height * height);
        // Stars fade out below a height of 0.2, so one at 0.1 has half its strength.
        const Ink ink{kStarColor.withAlpha(clamp01(height * 5) * lerp(0.75F, 1, magnitude)), 1};
        addLight(stage.view, {std::sin(heading) * level, height, std::cos(heading) * level},
                 lerp(kStarDegrees.x, kStarDegrees.y, magnitude), SpriteShape::Star, ink);
    }
}

void SkyPass::addSun(const Stage& stage) {
    const Sky& sky = stage.sky;
    const Vec3 toSun = sky.sunDirection();
    addLight(stage.view, toSun, sky.sunSize * kGlowSize, SpriteShape::Glow, {sky.halo, 0.1F});
    addLight(stage.view, toSun, sky.sunSize, SpriteShape::Disc, {sky.sunColor});
    if (!sky.moon) return;
    for (const Crater& crater : kCraters) {
        // Turns a place on the moon's face into a small shift of direction. For a moon 2 degrees
        // wide, or 0.035 radians, a place of -0.17 gives -0.006.
        const Vec3 offset = lookRotation(toSun) * Vec3(crater.place * glm::radians(sky.sunSize), 0);
        addLight(stage.view, toSun + offset, sky.sunSize * crater.size, SpriteShape::Disc, {kCraterColor});
    }
}

void SkyPass::addLight(const View& view, Vec3 direction, float degrees, SpriteShape shape, const Ink& ink) {
    // Half the far distance keeps the lights from being clipped. Size grows with distance, so the
    // angle stays right: at 500, one degree is about 8.7 wide.
    const float distance = view.farClip / 2;
    sprites_.addBillboard(view, view.position + direction * distance, glm::radians(degrees) * distance, shape, ink);
}

}  // namespace engine
