/*
 * Gathers what one camera draws, culling each mesh or copy as it comes in. `begin` must set the
 * view first, because the culling and the distances use it. All batches share one array of
 * instances, and each item refers to its own run there by first index and count. `sort` reorders
 * only the items, so those runs stay valid.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kSmallestRadius = 0.4F;  // pixels

bool isBlended(const DrawList::Item& item) {
    return item.material.blend != Material::Blend::Opaque;
}

}  // namespace

void DrawList::begin(const View& view) {
    view_ = view;
    items_.clear();
    instances_.clear();
    sprites_.clear();
    openBatch_ = nullptr;
}

bool DrawList::isWorthDrawing(Vec3 center, float radius) const {
    return view_.frustum.sees(center, radius) && view_.pixelsAt(center, radius) >= kSmallestRadius;
}

void DrawList::add(const Mesh& mesh, const Mat4& matrix, const Material& material) {
    const Bounds bounds = mesh.bounds().transformed(matrix);
    if (!view_.frustum.sees(bounds) || !isWorthDrawing(bounds.center(), glm::length(bounds.size()) / 2)) return;
    // The instance count stays 0, which marks a single mesh placed by its matrix.
    items_.push_back({&mesh, material, matrix, glm::distance(bounds.center(), view_.position)});
    openBatch_ = nullptr;
}

void DrawList::addInstances(const Mesh& mesh, std::span<const Instance> instances, const Material* material) {
    if (mesh.indices.empty()) return;
    // The reach is measured from the mesh's origin, about which copies rotate. Bounds from (-3, 0,
    // 0) to (1, 2, 2) give the length of (3, 2, 2), about 4.1.
    const float reach = glm::length(glm::max(glm::abs(mesh.bounds().min), glm::abs(mesh.bounds().max)));
    const int first = static_cast<int>(instances_.size());
    for (const Instance& instance : instances) {
        const float scale = std::max({instance.scale.x, instance.scale.y, instance.scale.z});
        if (isWorthDrawing(instance.position, reach * scale)) instances_.push_back(instance);
    }
    const int count = static_cast<int>(instances_.size()) - first;
    if (count == 0) return;
    // Only the last item can grow, as its run ends where the new copies begin. Two calls that keep
    // 3 and 2 copies give one item of 5, with the distance from the first call.
    if (material || openBatch_ != &mesh) {
        const float distance = glm::distance(instances_.back().position, view_.position);
        items_.push_back({&mesh, material ? *material : Material{}, Mat4(1), distance, first});
    }
    items_.back().instanceCount += count;
    openBatch_ = material ? nullptr : &mesh;
}

void DrawList::sort() {
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        // True when only `b` is blended, which puts opaque items first.
        if (isBlended(a) != isBlended(b)) return isBlended(b);
        return isBlended(a) ? a.distance > b.distance : a.distance < b.distance;
    });
    // The last item may now be a different one, so no batch may go on growing.
    openBatch_ = nullptr;
}

int DrawList::triangleCount() const {
    int count = 0;
    for (const Item& item : items_) count += item.triangleCount();
    return count;
}

}  // namespace engine
