/*
 * Renders an object's outline from above on the CPU. `outline` has the live drawables fill a draw
 * list of its own, `facetsOf` brings their opaque triangles into the object's space, and
 * `outlineOf` fits a square picture around them, fills and softens it and makes the texture. The
 * result is kept between calls, with the number of triangles telling whether it must be made
 * again.
 */
#include "engine/render/effects/ShadowCaster.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

constexpr int kSize = 96;
// The outline spans at most 96 / 1.12, or about 86 pixels, which leaves some 5 empty on each side
// for the softening to spread into.
constexpr float kMargin = 1.12F;
constexpr double kCheckSeconds = 1;
// A pixel scale this large makes any length look huge to `pixelsAt`, so a drawable that picks its
// detail by it picks the finest.
constexpr float kFinestDetail = 1e6F;

/// The opaque triangles that show on and below `root`, in its own space.
std::vector<Facet> facetsOf(const SceneObject& root, const DrawList& list) {
    const Mat4 toRoot = glm::inverse(root.worldMatrix());
    std::vector<Facet> facets;
    for (const DrawList::Item& item : list.items()) {
        // Instanced items are left out, and so is whatever is blended.
        if (item.instanceCount > 0 || item.material.blend != Material::Blend::Opaque) continue;
        const Mat4 matrix = toRoot * item.matrix;
        const Mesh& mesh = *item.mesh;
        const auto corner = [&](std::size_t i) {
            return Vec3(matrix * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
        };
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            facets.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return facets;
}

/// Marks the pixels that a facet, given in pixels, covers from above.
void fill(std::vector<float>& pixels, const Facet& facet) {
    const auto& [a, b, c] = facet;
    const glm::ivec3 low(glm::min(a, glm::min(b, c)));
    const glm::ivec3 high(glm::max(a, glm::max(b, c)));
    for (int z = low.z; z <= high.z; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 at = Vec3(x, 0, z) + 0.5F;
            // A pixel's centre is inside when it lies on the same side of all three edges. Either
            // sign will do, so facets count whether they face up or down.
            const Vec3 sides{glm::cross(b - a, at - a).y, glm::cross(c - b, at - b).y, glm::cross(a - c, at - c).y};
            if (sides.x * sides.y > 0 && sides.y * sides.z > 0) pixels[z * kSize + x] = 1;
        }
    }
}

std::vector<std::uint8_t> soften(const std::vector<float>& pixels) {
    std::vector<std::uint8_t> soft(pixels.size());
    // Leaves out the first and last rows, whose neighbours would lie outside the picture. A lone
    // marked pixel becomes a 3 by 3 patch of 1/9 each.
    for (int i = kSize + 1; i < countOf(pixels) - kSize - 1; ++i) {
        float sum = 0;
        for (const int row : {i - kSize, i, i + kSize}) sum += pixels[row - 1] + pixels[row] + pixels[row + 1];
        soft[i] = PackedColor::pack(sum / 9);
    }
    return soft;
}

ShadowCaster::Outline outlineOf(std::vector<Facet> facets) {
    Bounds bounds;
    for (const Facet& facet : facets) {
        for (const Vec3& corner : facet) bounds.include(corner);
    }
    // With no extent in x or z there is nothing to see from above, and the scaling below would
    // divide by zero.
    if (bounds.isEmpty() || !(bounds.size().x * bounds.size().z > 0)) return {};
    // The added `kUp` gives even a flat mesh some height, as the scaling divides by that too.
    bounds = Bounds::around(bounds.center(), bounds.size() * kMargin + kUp);
    std::vector<float> pixels(static_cast<std::size_t>(kSize) * kSize);
    for (Facet& facet : facets) {
        for (Vec3& corner : facet) corner = (corner - bounds.min) / bounds.size() * static_cast<float>(kSize);
        fill(pixels, facet);
    }
    return {std::make_shared<gl::Texture>(kSize, kSize, gl::Texture::Format::Red, soften(pixels).data()), bounds};
}

}  // namespace

REGISTER(ShadowCaster) {
    FIELDS(strength, reach, decks);
}

const ShadowCaster::Outline& ShadowCaster::outline() {
    // Without a picture the check is made at every call, so an outline appears as soon as there
    // are meshes.
    if (outline_.picture && realTime() < nextCheck_) return outline_;
    DrawList list;
    list.begin({.position = object().position(), .farClip = reach, .pixelScale = kFinestDetail});
    for (const Ref<Drawable>& drawable : object().getAllInChildren<Drawable>()) {
        if (drawable->isLive()) drawable->draw(list);
    }
    std::vector<Facet> facets = facetsOf(object(), list);
    // The count is stored in any case, but the costly drawing is done when it differs from that of
    // the last check.
    if (std::exchange(triangles_, countOf(facets)) != countOf(facets)) outline_ = outlineOf(std::move(facets));
    nextCheck_ = realTime() + kCheckSeconds;
    return outline_;
}

void ShadowCaster::onEnable() {
    LiveList<ShadowCaster>::enter(*this);
}

void ShadowCaster::onDisable() {
    LiveList<ShadowCaster>::leave(*this);
}

}  // namespace engine
