#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/View.h"

namespace engine {

/// One copy of a mesh in a batch, in world space.
struct Instance {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    PackedColor tint;
};

/// What one camera is to draw this frame. The meshes must last until the frame is drawn; all else is copied.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        Material material;
        Mat4 matrix;
        float distance;
        int firstInstance = 0;
        int instanceCount = 0;

        int triangleCount() const { return mesh->triangleCount() * std::max(instanceCount, 1); }
    };

    /// Empties the list, keeping its memory.
    void begin(const View& view);
    const View& view() const { return view_; }

    /// Leaves out a mesh that is out of view, or smaller than a pixel.
    void add(const Mesh& mesh, const Mat4& matrix = Mat4(1), const Material& material = {});
    /// Leaves out the copies that are out of view; the caller should skip whole groups with `view().frustum` first.
    /// Calls in a row with one mesh and the default material join into one batch.
    void addInstances(const Mesh& mesh, std::span<const Instance> instances, const Material* material = nullptr);
    /// Sprites, streaks and ribbons, which are blended over the meshes.
    SpriteBatch& sprites() { return sprites_; }
    const SpriteBatch& sprites() const { return sprites_; }

    /// Opaque items near to far, so that hidden pixels are never shaded; then blended ones far to near.
    void sort();
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Instance>& instances() const { return instances_; }
    int triangleCount() const;

private:
    bool isWorthDrawing(Vec3 center, float radius) const;

    View view_;
    std::vector<Item> items_;
    std::vector<Instance> instances_;
    SpriteBatch sprites_;
    const Mesh* openBatch_ = nullptr;
};

/// The part of its size left to something at `point`: all of it from `within` metres away, and none at half of that.
inline float shrinkNear(const View& view, Vec3 point, float within) {
    return within > 0 ? inverseLerp(within / 2, within, glm::distance(view.position, point)) : 1;
}

}  // namespace engine
