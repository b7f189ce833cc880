#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/passes/Stage.h"

namespace engine {

/// Draws the meshes of a sorted list.
class MeshPass {
public:
    MeshPass();

    /// Comes first: it also sends the list's instances to the device.
    void drawOpaque(const Stage& stage, const DrawList& list);
    void drawBlended(const Stage& stage, const DrawList& list);
    /// A list of instances alone, in the colours of clouds.
    void drawClouds(const Stage& stage, const DrawList& list);

private:
    void drawItems(const Stage& stage, const DrawList& list, bool blended) const;

    gl::Buffer instances_;
};

}  // namespace engine
