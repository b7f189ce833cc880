/*
 * Keeps a queue of small drawings and performs one for each call of advance, so that the work can
 * be spread out. The queue is filled when the quality level brings a sample count that has not
 * been planned before. The steps run the painter's own passes, which also makes the sprite, cloud
 * and water parts ahead of their first use.
 */
#include "engine/render/passes/Rehearsal.h"

#include "engine/base/Lists.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

struct MeshKind {
    Material material;
    bool instanced = false;
    bool faceted = false;
};

constexpr Material::Blend kBlended = Material::Blend::Alpha;
constexpr Material::Pattern kPatterned = Material::Pattern::Stripes;
const MeshKind kScenery{.instanced = true};
const MeshKind kMeshKinds[] = {{},
                               kScenery,
                               {.faceted = true},
                               {.material = {.pattern = kPatterned}},
                               {.material = {.blend = kBlended}},
                               {.material = {.blend = kBlended}, .instanced = true},
                               {.material = {.blend = kBlended, .pattern = kPatterned}}};
constexpr const char* kRepainters[] = {"copy", "wobble", "color"};
const Vec2 kOnePixel{1};

Stage scrapStage() {
    return {.view = {.farClip = 1, .orthographic = true}};
}

/// One triangle, listed for drawing.
struct MeshScrap {
    // The list's item points to the mesh beside it, so a scrap has to stay alive and in place
    // until its list has been drawn.
    explicit MeshScrap(const MeshKind& kind) {
        mesh.faceted = kind.faceted;
        mesh.addTriangle(kUp, kRight, -kRight, {});
        list.begin(scrapStage().view);
        if (kind.instanced) {
            list.addInstances(mesh, std::array{Instance()}, &kind.material);
        } else {
            list.add(mesh, Mat4(1), kind.material);
        }
    }

    Mesh mesh;
    DrawList list;
};

// Only one of the two calls draws something, depending on the blend. The opaque one must still
// come first, since it uploads the instances that the blended one reads.
void drawMesh(MeshPass& pass, const MeshKind& kind) {
    const MeshScrap scrap(kind);
    pass.drawOpaque(scrapStage(), scrap.list);
    pass.drawBlended(scrapStage(), scrap.list);
}

void repaint(const char* shader) {
    const gl::Texture picture(3, 3, gl::Texture::Format::Rgba, nullptr);
    gl::Shader::named(shader).use();
    picture.bind();
    gl::coverViewport(false);
}

}  // namespace

bool Rehearsal::advance() {
    if (const int samples = quality().settings().samples; !contains(plannedSamples_, samples)) plan(samples);
    if (steps_.empty()) return false;
    std::optional<gl::Target> target;
    const std::optional<int> samples = steps_.front().samples;
    // Zero samples still means a target; only an empty value means the screen. The target is
    // declared outside this line so that it outlives the drawing.
    samples ? target.emplace(kOnePixel, *samples).bind() : gl::Target::bindScreen();
    gl::setViewport({0, 0, kOnePixel});
    gl::setScissor(std::nullopt);
    steps_.front().draw();
    // The step is removed only after it has run, as removing it destroys the function.
    steps_.pop_front();
    return true;
}

void Rehearsal::plan(int samples) {
    plannedSamples_.push_back(samples);
    steps_.clear();
    // Without samples a camera may draw straight to the screen, so the passes are queued for both
    // places: 14 + 3 repainters + 14 = 31 steps. With 4 samples there are 3 + 14 = 17.
    if (samples == 0) planPasses(std::nullopt);
    for (const char* shader : kRepainters) steps_.push_back({std::nullopt, [shader] { repaint(shader); }});
    // Without anti-aliasing too, the picture goes through a target as soon as a filter repaints it.
    planPasses(samples);
}

void Rehearsal::planPasses(std::optional<int> samples) {
    const auto add = [&](Scrap draw) { steps_.push_back({samples, std::move(draw)}); };
    // The reference stays good until the step runs because kMeshKinds lives as long as the
    // program.
    for (const MeshKind& kind : kMeshKinds) add([this, &kind] { drawMesh(painter_.meshes_, kind); });
    // This only makes the sprite pass and its texture, which leaves the drawing to the next step.
    // The clouds are split in the same way.
    add([this] { painter_.sprites(); });
    add([this] { painter_.sky_.draw(scrapStage(), painter_.sprites()); });
    add([this] { painter_.clouds(); });
    add([this] { painter_.cloudMeshes_.drawClouds(scrapStage(), MeshScrap(kScenery).list); });
    add([this] { painter_.shadows_.rehearse(scrapStage()); });
    // Captured by value, since the loop variable is gone by the time the step runs.
    for (const bool lively : {true, false}) add([this, lively] { painter_.water().rehearse(scrapStage(), lively); });
}

}  // namespace engine
