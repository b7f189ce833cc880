#pragma once

#include <optional>

#include "engine/render/models/Paint.h"
#include "engine/scene/Template.h"

namespace engine {

class Model;

/// One kind of scenery, and the rules for where on a terrain it may stand.
struct Scatter {
    Asset<Model> model;
    Paints paints;
    /// Makes each one an object, for a landmark that moves. `model` then only tells how much room it takes.
    Asset<Template> object;
    bool solid = false;

    /// There are fewer when too little ground suits it.
    int count = 100;
    /// Keeps it within `radius` of this x, z.
    Vec2 around;
    std::optional<float> radius;
    /// Of the ground under it. Where that is below the sea, it floats.
    Vec2 heights{3, 10000};
    float maxSlope = 28;
    /// Gathers it in patches of this width, which take up about `cover` of the land. Equal widths share their patches.
    float clumps = 0;
    float cover = 0.4F;
    /// The least distance between two of them; for a few landmarks only.
    float apart = 0;
    /// Lines it up on a square grid of this spacing, one to a plot whatever its kind.
    float plots = 0;
    /// Puts it along the lines of a square grid of this spacing, as hedges between fields.
    float rows = 0;
    /// How far above the ground it hangs.
    Vec2 lift;

    Vec2 scale{0.8F, 1.3F};
    /// Multiplies its height alone.
    Vec2 stretch{1};
    /// Each is darkened by up to this share.
    float mottle = 0.15F;
    /// On medium quality the far version takes over at `near`, and the last ones have gone at `range`.
    float near = 520;
    float range = 2200;

    void read(const Node& node, const ReadContext& context);
    /// Solid scenery and objects are part of the simulation; the rest is only ever placed to be drawn.
    bool isPhysical() const { return solid || object; }
};

}  // namespace engine
