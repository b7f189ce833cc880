/*
 * Records where its object has been and draws a fading ribbon through those points. `onLateUpdate`
 * adds and removes points by the game clock, oldest first, while `draw` gives each point its width
 * and colour for the view at hand. Breaks in the trail are stored as points of strength 0, not as
 * separate ribbons.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/EffectRules.h"

namespace engine {
namespace {

constexpr float kPointsPerLife = 16;
/// A trail fades between these distances from the camera, where it would smear across the picture.
constexpr Vec2 kNearFade{6, 24};
constexpr float kThinnestPixels = 1.6F;

}  // namespace

REGISTER(TrailRenderer) {
    FIELDS(time, width, widthOverLife, colors, glow, minSpeed, emitting);
    METHODS(clear);
}

void TrailRenderer::onEnable() {
    Drawable::onEnable();
    clear();
}

void TrailRenderer::onLateUpdate() {
    const double now = gameTime();
    // An empty trail waits for `emitting`; after that, points come at least a sixteenth of `time`
    // apart, or 0.05 seconds for 0.8.
    if (points_.empty() ? !emitting : now - points_.back().time < time / kPointsPerLife) return;
    // The strength stays 0 for the first point of a trail and for one added after emission ends,
    // so both ends fade out.
    Point point{object().position(), now, 0};
    if (!points_.empty()) {
        const Point& last = points_.back();
        const float speed = glm::distance(point.position, last.position) / static_cast<float>(now - last.time);
        // With a `minSpeed` of 10, a speed of 5 gives 0, 7.5 gives 0.5 and 10 gives 1.
        if (emitting) point.strength = minSpeed > 0 ? inverseLerp(minSpeed / 2, minSpeed, speed) : 1;
        // After a jump the old points go, or the ribbon would stretch across the gap.
        if (speed > kJumpSpeed) clear();
    }
    std::erase_if(points_, [&](const Point& old) { return now - old.time > time; });
    // Once emission ends, one last point of strength 0 is added, and its strength then stops any
    // more.
    if (emitting || (!points_.empty() && points_.back().strength > 0)) points_.push_back(point);
}

RibbonPoint TrailRenderer::shape(const View& view, const Point& point) const {
    const float life = static_cast<float>(gameTime() - point.time) / time;
    const float metres = width * widthOverLife.evaluate(life) * object().scale().x;
    const float nearness = inverseLerp(kNearFade.x, kNearFade.y, glm::distance(point.position, view.position));
    // A line thinner than a pixel would break up, so it grows fainter instead.
    const float thinness = std::clamp(view.pixelsAt(point.position, metres) / kThinnestPixels, 0.01F, 1.F);
    const Color color = colorAlong(colors, life);
    // A trail 0.4 pixels wide has a thinness of 0.25: it is drawn 4 times as wide, at 1.6 pixels,
    // with a quarter of the alpha.
    return {point.position, metres / thinness, color.withAlpha(color.a * point.strength * nearness * thinness)};
}

void TrailRenderer::draw(DrawList& list) {
    if (points_.empty()) return;
    const Vec3 head = object().position();
    const float length = glm::distance(head, points_.front().position);
    if (!list.view().frustum.sees(head, length + width)) return;
    ribbon_.clear();
    for (const Point& point : points_) ribbon_.push_back(shape(list.view(), point));
    const Point& last = points_.back();
    // The same speed limit as in `onLateUpdate`, for a jump since the last point.
    const bool isJoined = glm::distance(head, last.position) <= kJumpSpeed * (gameTime() - last.time);
    if (emitting && isJoined && head != last.position) {
        // Points are added at intervals, so this extra one, which is not stored, keeps the ribbon
        // attached to the object in between.
        ribbon_.push_back(shape(list.view(), {head, gameTime(), last.strength}));
    }
    list.sprites().addRibbon(list.view(), ribbon_, true, glow);
}

}  // namespace engine
