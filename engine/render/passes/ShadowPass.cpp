#include "engine/render/passes/ShadowPass.h"

#include "engine/physics/Casts.h"
#include "engine/render/Ground.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/ShadowCaster.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/sky/Water.h"

namespace engine {
namespace {

constexpr int kSide = 6;  // vertices
constexpr float kFarthest = 900;
constexpr float kGrowth = 0.006F;  // for each metre of height, so that it can still be made out from up there
/// Metres that a shadow falls away from the viewer for each metre of height, above that of a parked aircraft.
constexpr float kSlant = 1.7F;
constexpr float kParkedHeight = 3;
constexpr float kThinnest = 0.35F;
constexpr float kThinnestDeck = 0.02F;

struct SheetVertex {
    Vec3 position;
    Vec2 uv;
};

/// The height of the water or deck under a point; far below the land when there is neither.
float floorUnder(const ShadowCaster& caster, Vec3 from) {
    const Ref<Water> water = Water::current();
    const float sea = water ? water->object().position().y : std::numeric_limits<float>::lowest();
    const auto hit = castRay(from, -kUp, caster.reach, caster.decks, Triggers::Ignore);
    const bool isDeck = hit && !hit->collider->body() && hit->point.y > groundHeightAt(from.x, from.z) + kThinnestDeck;
    return isDeck ? std::max(hit->point.y, sea) : sea;
}

/// Lays the object's x and z on the level. It narrows as the object banks and pitches, but never to nothing.
glm::mat3 flatten(const SceneObject& object, float height) {
    const Vec3 forward = projectOnPlane(object.forward(), kUp);
    const Vec3 along = normalized(forward);
    const Vec3 across = glm::cross(kUp, along);
    const float width = glm::dot(object.right(), across);
    const Vec3 scale = object.scale() * (1 + height * kGrowth);
    return {across * scale.x * std::copysign(std::max(std::abs(width), kThinnest), width), Vec3(0),
            along * scale.z * std::max(glm::length(forward), kThinnest)};
}

float heightOver(Vec3 point, float floor) {
    return point.y - std::max(groundHeightAt(point.x, point.z), floor);
}

std::array<SheetVertex, kSide * kSide> drape(Vec3 center, const glm::mat3& flat, const Bounds& area, float floor) {
    std::array<SheetVertex, kSide * kSide> sheet;
    for (int i = 0; i < countOf(sheet); ++i) {
        const Vec2 uv = Vec2(i % kSide, i / kSide) / (kSide - 1.F);
        Vec3 at = center + flat * (area.min + area.size() * Vec3(uv.x, 0, uv.y));
        at.y = std::max(groundHeightAt(at.x, at.z), floor);
        sheet[i] = {at, uv};
    }
    return sheet;
}

void setState() {
    gl::setBlending(true);
    gl::setDepth(gl::Depth::Test);
    gl::setBackFaceCulling(false);
}

}  // namespace

ShadowPass::ShadowPass()
    : sheet_(sizeof(SheetVertex), {{3, gl::Attribute::Type::Float, offsetof(SheetVertex, position)},
                                   {2, gl::Attribute::Type::Float, offsetof(SheetVertex, uv)}}) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < kSide * (kSide - 1); ++i) {
        if (i % kSide > 0) indices.insert(indices.end(), {i - 1, i + kSide - 1, i, i, i + kSide - 1, i + kSide});
    }
    sheet_.setIndices(indices);
}

void ShadowPass::rehearse(const Stage& stage) {
    const gl::Texture outline(3, 3, gl::Texture::Format::Red, nullptr);
    const std::array<SheetVertex, kSide * kSide> sheet{};
    setState();
    stage.use("shadow");
    outline.bind();
    sheet_.setVertices(sheet.data(), sheet.size());
    sheet_.draw();
}

void ShadowPass::draw(const Stage& stage) {
    setState();
    const float farthest = kFarthest * quality().settings().detail;
    for (ShadowCaster* caster : LiveList<ShadowCaster>::all()) {
        const bool isNear = glm::distance(caster->object().position(), stage.view.position) < farthest;
        if (isNear && stage.view.layers.has(caster->object().layer)) drawShadow(stage, *caster);
    }
}

void ShadowPass::drawShadow(const Stage& stage, ShadowCaster& caster) {
    const Vec3 position = caster.object().position();
    const float height = heightOver(position, floorUnder(caster, position));
    if (height < 0 || height > caster.reach) return;
    const ShadowCaster::Outline& outline = caster.outline();
    if (!outline.picture) return;
    const Vec3 spot =
        position + projectOnPlane(stage.view.forward(), kUp) * std::max(height - kParkedHeight, 0.F) * kSlant;
    const float floor = floorUnder(caster, spot);
    const auto sheet = drape(spot, flatten(caster.object(), height), outline.bounds, floor);
    // It fades with height, and on a slope ahead that rises towards the aircraft's own level.
    const float fade = (1 - smoothStep(height / caster.reach)) * inverseLerp(0, height / 2, heightOver(spot, floor));
    stage.use("shadow").set("strength", caster.strength * fade);
    outline.picture->bind();
    sheet_.setVertices(sheet.data(), sheet.size());
    sheet_.draw();
}

}  // namespace engine
