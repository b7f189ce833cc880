/*
 * Draws the items of a list in their given order, choosing a shader variant for each. Opaque and
 * blended items share one list and are picked out in two separate walks over it. The instance
 * buffer is shared too: drawOpaque fills it for both walks, and drawClouds overwrites it, so
 * drawBlended must follow drawOpaque with the same list and no clouds between them on the same
 * object.
 */
#include "engine/render/passes/MeshPass.h"

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"

namespace engine {
namespace {

// The position of each entry is the sum that variantOf returns, so the two must change together.
constexpr std::array<std::string_view, 8> kVariants{
    "",        "INSTANCED",         "FACETED",         "INSTANCED FACETED",
    "PATTERN", "INSTANCED PATTERN", "FACETED PATTERN", "INSTANCED FACETED PATTERN"};

/// A software rasteriser prepares triangles on this thread and fills them on the others, which would stand idle until
/// the end of the frame unless they were handed the work in batches.
constexpr int kTrianglesPerFlush = 10'000;

// Each trait adds its own power of two. A faceted mesh with a pattern and no instances gives 2 + 4
// = 6, which is "FACETED PATTERN".
int variantOf(const DrawList::Item& item) {
    return (item.instanceCount > 0 ? 1 : 0) + (item.mesh->faceted ? 2 : 0) +
           (item.material.pattern != Material::Pattern::None ? 4 : 0);
}

void setMaterial(const gl::Shader& shader, const Material& material) {
    shader.set("tint", material.tint.rgba());
    shader.set("paint", material.paint.rgba());
    shader.set("surface", Vec4(material.glow, material.gloss, material.rim, material.haze));
    shader.set("blend", static_cast<int>(material.blend));
    // Variants without PATTERN skip the rest, so patternSize is divided by only when there is a
    // pattern, and must not be zero then.
    if (material.pattern == Material::Pattern::None) return;
    shader.set("pattern", static_cast<int>(material.pattern));
    shader.set("patternColor", material.patternColor.rgba());
    shader.set("patternPlace", Vec3(material.textureOffset, 1 / material.patternSize));
}

}  // namespace

MeshPass::MeshPass()
    : instances_(sizeof(Instance), {{3, gl::Attribute::Type::Float, offsetof(Instance, position)},
                                    {4, gl::Attribute::Type::Float, offsetof(Instance, rotation)},
                                    {3, gl::Attribute::Type::Float, offsetof(Instance, scale)},
                                    {4, gl::Attribute::Type::Byte, offsetof(Instance, tint)}}) {
    static_assert(offsetof(Quat, x) == 0, "the shaders read a rotation as x, y, z, w");
}

void MeshPass::drawOpaque(const Stage& stage, const DrawList& list) {
    instances_.upload(list.instances().data(), list.instances().size());
    drawItems(stage, list, false);
}

void MeshPass::drawBlended(const Stage& stage, const DrawList& list) {
    drawItems(stage, list, true);
}

void MeshPass::drawItems(const Stage& stage, const DrawList& list, bool blended) const {
    gl::setBlending(blended);
    // Blended surfaces are hidden by opaque ones in front, but write no depth, so they cannot hide
    // each other.
    gl::setDepth(blended ? gl::Depth::Test : gl::Depth::TestAndWrite);
    // The first item of a variant goes through stage.use; later ones in this walk only make the
    // remembered shader current again.
    std::array<const gl::Shader*, kVariants.size()> ready{};
    int unflushed = 0;
    for (const DrawList::Item& item : list.items()) {
        // Skips the items of the other walk: an opaque one gives true == true when blended, and a
        // translucent one false == false when not.
        if (blended == (item.material.blend == Material::Blend::Opaque)) continue;
        const gl::Shader*& shader = ready[variantOf(item)];
        shader = shader ? &shader->use() : &stage.use("mesh", kVariants[variantOf(item)]);
        setMaterial(*shader, item.material);
        // A mirroring matrix, such as a scale of -1 along one axis, reverses the winding of the
        // triangles. Culling would then remove the faces turned to the viewer.
        const bool isMirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
        gl::setBackFaceCulling(!isMirrored);
        if (item.instanceCount > 0) {
            item.mesh->geometry().drawInstances(instances_, item.firstInstance, item.instanceCount);
        } else {
            shader->set("model", item.matrix);
            item.mesh->geometry().draw();
        }
        // Items are never split: 6,000 triangles and then 5,000 cause one flush at 11,000, and the
        // count starts again from 0.
        unflushed += item.triangleCount();
        if (unflushed < kTrianglesPerFlush) continue;
        gl::flush();
        unflushed = 0;
    }
}

void MeshPass::drawClouds(const Stage& stage, const DrawList& list) {
    if (list.items().empty()) return;
    const gl::Shader& shader = stage.use("cloud");
    shader.set("lit", stage.sky.cloudLit.rgb());
    shader.set("shadowed", stage.sky.cloudShade.rgb());
    gl::setBlending(false);
    gl::setDepth(gl::Depth::TestAndWrite);
    gl::setBackFaceCulling(true);
    instances_.upload(list.instances().data(), list.instances().size());
    // Every item is drawn as instances; its material and matrix are not looked at.
    for (const DrawList::Item& item : list.items()) {
        item.mesh->geometry().drawInstances(instances_, item.firstInstance, item.instanceCount);
    }
}

}  // namespace engine
