/*
 * Draws rain and snow as streaks in the scene, and drops, flakes and a tinted veil on the lens. No
 * particle is stored: each frame works out the positions again from the game time and random
 * numbers that must repeat. `drawFall` serves the scene and `Life` the lens, while `share` scales
 * their counts by the filter's strength and the quality settings. `CameraMotion` remembers where
 * the camera was, so that streaks lean with its speed.
 */
#include "kits/filters/WeatherFilters.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"

namespace kits {
namespace {

constexpr int kLensDrops = 46;
constexpr int kLensFlakes = 170;
constexpr int kGusts = 7;
constexpr float kFastestCamera = 300;
constexpr Color kRainVeil{0.25F, 0.35F, 0.52F, 0.22F};
constexpr Color kSnowVeil{0.88F, 0.93F, 1, 0.3F};
constexpr Color kDropColor{0.88F, 0.95F, 1};

/// Something that falls through a box of air which is carried along in front of the camera.
struct Fall {
    int count;
    float box;
    Vec3 velocity;
    float width;
    /// Seconds of its motion past the camera that one is long.
    float blur;
    Color color;
};
constexpr Fall kRain{900, 70, {4, -42, 0}, 0.08F, 0.035F, {0.85F, 0.92F, 1, 0.6F}};
constexpr Fall kSnow{1100, 80, {3, -6, 1}, 0.3F, 0.005F, {1, 1, 1, 0.95F}};

int share(int count, float amount) {
    return static_cast<int>(static_cast<float>(count) * clamp01(amount) * quality().settings().density);
}

void drawFall(DrawList& list, const Fall& fall, float amount, Vec3 cameraVelocity) {
    const View& view = list.view();
    const Vec3 center = view.position + view.forward() * (fall.box / 2);
    // Wrapped as doubles before it becomes float, or the fall would turn jerky as the game time
    // grows. After 1 second, rain at -42 in a box of 70 gives 28, the same place one box up.
    const Vec3 fallen = glm::mod(glm::dvec3(fall.velocity) * gameTime(), static_cast<double>(fall.box));
    const Vec3 blur = (fall.velocity - cameraVelocity) * fall.blur;
    // Must begin the same sequence in each frame, as it is what gives a drop the same home every
    // time.
    Random random;
    for (int left = share(fall.count, amount); left > 0; --left) {
        const Vec3 home = Vec3{random.value(), random.value(), random.value()} * fall.box + fallen;
        // Shifts the drop by whole boxes into the one around `center`, so it stays put in the
        // world while the camera moves. In a box of 70, a home of 20 lands at 125 both for a
        // center of 100 and for one of 110.
        const Vec3 at = center + glm::mod(home - center, fall.box) - fall.box / 2;
        const float distance = glm::distance(at, view.position);
        // Invisible up to 2.5 units from the camera and at full strength from 7.5.
        const Ink ink{fall.color.withAlpha(fall.color.a * clamp01(distance / 5 - 0.5F))};
        // Only motion across the line of sight shows, so a drop coming straight on shrinks to
        // about its width.
        const Vec3 seen = projectOnPlane(blur, normalized(at - view.position));
        const Vec3 half = (seen + normalized(seen) * fall.width) / 2.F;
        list.sprites().addStreak(view, at - half, at + half, fall.width, SpriteShape::Disc, ink);
    }
}

void drawVeil(SpriteBatch& sprites, float aspect, Color color, float amount) {
    sprites.addQuad({}, kRight * aspect, kUp, SpriteShape::Square, {color.withAlpha(color.a * clamp01(amount))});
}

/// One of many things on the lens that live over and over, each time with new random numbers.
struct Life {
    Life(int index, Vec2 seconds) {
        Random own(index);
        // The whole part numbers the life and seeds its random numbers; the fraction is its age. A
        // lifetime of 2 seconds and an offset of 0.25 give 2.75 after 5 seconds: life 2, three
        // quarters over.
        const double lives = gameTime() / own.range(seconds.x, seconds.y) + own.value();
        random = Random(own.next() + static_cast<std::uint64_t>(lives));
        part = static_cast<float>(glm::fract(lives));
    }

    Random random;
    float part;
};

}  // namespace

REGISTER(RainFilter) {
    FIELDS(Fade);
}

REGISTER(Rain3DFilter) {
    FIELDS(Fade);
}

REGISTER(Snow3DFilter) {
    FIELDS(Intensity);
}

REGISTER(BlizzardFilter) {
    FIELDS(Fade);
}

Vec3 CameraMotion::velocityAt(Vec3 position) {
    // A second call at the same game time gets the same answer; going on would divide by zero.
    if (gameTime() == time_) return velocity_;
    // While `time_` is negative there is no earlier position to compare with, so the call only
    // records one.
    if (time_ >= 0)
        velocity_ = clampLength((position - position_) / static_cast<float>(gameTime() - time_), kFastestCamera);
    position_ = position;
    time_ = gameTime();
    return velocity_;
}

void RainFilter::drawOnLens(SpriteBatch& sprites, float aspect) {
    for (int i = 0; i < share(kLensDrops, Fade); ++i) {
        auto [random, life] = Life(i, {1.2F, 2.8F});
        const Vec3 landing{random.range(-aspect, aspect), random.range(-1.F, 1.F), 0};
        const float radius = random.range(0.014F, 0.045F);
        // The slipstream blows it outwards, and it stretches as it runs.
        const float run = life * life * life;
        const Vec3 at = landing + (landing * 0.2F - kUp * 0.25F) * run;
        // Appears within the first 4% of its life and fades over the last third.
        const Ink ink{kDropColor.withAlpha(clamp01(life * 25) * clamp01((1 - life) * 3) * 0.8F)};
        sprites.addQuad(at, kRight * radius * (1 - run * 0.4F), kUp * radius * (1.1F + run), SpriteShape::Drop, ink);
    }
}

void Rain3DFilter::drawInScene(DrawList& list) {
    drawFall(list, kRain, Fade, motion_.velocityAt(list.view().position));
}

void Rain3DFilter::drawOnLens(SpriteBatch& sprites, float aspect) {
    drawVeil(sprites, aspect, kRainVeil, Fade);
}

void Snow3DFilter::drawInScene(DrawList& list) {
    drawFall(list, kSnow, Intensity, motion_.velocityAt(list.view().position));
}

void BlizzardFilter::drawOnLens(SpriteBatch& sprites, float aspect) {
    const Vec3 wind = normalized({-1, -0.35F, 0});
    const Vec3 across{-wind.y, wind.x, 0};
    drawVeil(sprites, aspect, kSnowVeil, Fade);
    for (int i = 0; i < share(kLensFlakes, Fade); ++i) {
        // Gusts hold the first indices, so a weaker filter loses small flakes first: a `Fade` of
        // 0.5 at density 1 leaves 85, of which 7 are gusts.
        const bool isGust = i < kGusts;
        auto [random, life] = Life(i, isGust ? Vec2(1.2F, 2) : Vec2(0.5F, 1.3F));
        // Travels with the wind through the middle of the lens, from `aspect + 0.6` on one side to
        // as far on the other.
        const Vec3 at = wind * (life * 2 - 1) * (aspect + 0.6F) + across * random.range(-1.5F, 1.5F);
        const float radius = isGust ? 0.2F : 0.008F + 0.022F * random.value() * random.value();
        const Ink ink{Color{}.withAlpha(isGust ? 0.35F * std::sin(life * kPi) * clamp01(Fade) : 0.95F)};
        sprites.addQuad(at, wind * radius * (isGust ? 4.F : 2.5F), across * radius, SpriteShape::Glow, ink);
    }
}

}  // namespace kits
