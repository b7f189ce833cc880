#pragma once

#include <map>

#include "engine/render/terrain/ChunkMesh.h"

namespace engine {

class DrawList;
struct View;

/// Draws a terrain's land in chunks that get coarser with distance. It makes them on demand and forgets unused ones.
class LandView {
public:
    /// `origin` is where the terrain is in the world.
    LandView(const HeightGrid& grid, const GroundColors& colors, Vec3 origin);

    void draw(DrawList& list);

private:
    struct Chunk {
        Mesh mesh;
        int lastDraw = 0;
    };

    Bounds boundsOf(glm::ivec2 chunk) const;
    int strideOf(glm::ivec2 chunk, const View& view) const;
    const Mesh& meshOf(glm::ivec2 chunk, const View& view);

    const HeightGrid& grid_;
    const GroundColors& colors_;
    Vec3 origin_;
    int chunksAcross_;
    /// The lowest and highest point of each chunk, row by row.
    std::vector<Vec2> heightRanges_;
    std::map<ChunkKey, Chunk> chunks_;
    int draws_ = 0;
};

}  // namespace engine
