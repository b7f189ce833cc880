#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct Scatter;

/// Draws one kind of scenery, a tile at a time: in full when near, then cheaply, then thinned out to nothing.
class SceneryView {
public:
    /// `origin` is where the terrain is in the world.
    SceneryView(const Scatter& scatter, const std::vector<Instance>& instances, Vec3 origin);

    void draw(DrawList& list);

private:
    struct Tile {
        Bounds bounds;
        std::vector<Instance> instances;
    };

    std::span<const Instance> shown(const Tile& tile, const View& view) const;

    const Scatter* scatter_;
    const Mesh* nearMesh_;
    const Mesh* farMesh_;
    std::vector<Tile> tiles_;
    std::vector<Instance> near_;
    std::vector<Instance> far_;
};

}  // namespace engine
