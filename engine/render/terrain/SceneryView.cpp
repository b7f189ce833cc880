/*
 * Sorts one kind of scenery into square tiles, once, and then picks what to show for each draw.
 * Tiles are culled whole and thinned with distance, and their remaining instances are split
 * between the near and the far mesh. The scatter is kept by pointer and must outlive the view.
 */
#include "engine/render/terrain/SceneryView.h"

#include <map>

#include "engine/render/Quality.h"
#include "engine/render/models/Model.h"
#include "engine/render/terrain/Scatter.h"

namespace engine {
namespace {

constexpr float kTileSize = 400;
/// The part of its range at which scenery starts to thin out.
constexpr float kThinningStart = 0.4F;

}  // namespace

SceneryView::SceneryView(const Scatter& scatter, const std::vector<Instance>& instances, Vec3 origin)
    : scatter_(&scatter),
      nearMesh_(&scatter.model->mesh(scatter.paints, ModelDetail::Near)),
      farMesh_(&scatter.model->mesh(scatter.paints, ModelDetail::Far)) {
    std::map<std::pair<float, float>, Tile> tiles;
    for (Instance instance : instances) {
        // From here on positions are in the world, like the camera's.
        instance.position += origin;
        Tile& tile = tiles[{std::floor(instance.position.x / kTileSize), std::floor(instance.position.z / kTileSize)}];
        const Vec3 size = nearMesh_->bounds().size() * instance.scale;
        // The size ignores the instance's rotation, so it is doubled to leave room for turning.
        tile.bounds.include(Bounds::around(instance.position, size * 2.F));
        tile.instances.push_back(instance);
    }
    for (auto& [place, tile] : tiles) tiles_.push_back(std::move(tile));
}

std::span<const Instance> SceneryView::shown(const Tile& tile, const View& view) const {
    const float distance = tile.bounds.distanceTo(view.position);
    const float range = scatter_->range * quality().settings().detail;
    if (distance >= range || !view.frustum.sees(tile.bounds)) return {};
    // What an aircraft can hit is never thinned out by the quality.
    const float density = scatter_->solid ? 1 : quality().settings().density;
    // Falls from full density at 0.4 of the range to nothing at its end. With a range of 2200 and
    // both quality settings at 1, thinning starts at 880, and at 1540 half are left.
    const float share = density * inverseLerp(range, range * kThinningStart, distance);
    const auto count = static_cast<std::size_t>(std::ceil(share * static_cast<float>(tile.instances.size())));
    // Taking them from the front means that the same ones stay as the count shrinks. The cap
    // guards against a share above 1.
    return std::span(tile.instances).first(std::min(count, tile.instances.size()));
}

void SceneryView::draw(DrawList& list) {
    const View& view = list.view();
    const float nearReach = scatter_->near * quality().settings().detail;
    // The two lists are members so that their memory is reused from draw to draw.
    near_.clear();
    far_.clear();
    for (const Tile& tile : tiles_) {
        for (const Instance& instance : shown(tile, view)) {
            (glm::distance(instance.position, view.position) < nearReach ? near_ : far_).push_back(instance);
        }
    }
    list.addInstances(*nearMesh_, near_);
    list.addInstances(*farMesh_, far_);
}

}  // namespace engine
