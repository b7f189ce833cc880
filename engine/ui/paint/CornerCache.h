#pragma once

#include <map>

#include "engine/ui/paint/Atlas.h"

namespace engine {

/// The top right corner of a rounded shape. Lengths are in pixels.
struct CornerSpec {
    float radius = 0;
    /// How far in from the edge the paint goes; 0 is all the way.
    float depth = 0;
    /// How far out it fades; 0 is a sharp edge.
    float spread = 0;

    /// How far the picture reaches in from the edge, and out.
    float inside() const { return std::ceil(std::max(radius, depth)) + 2; }
    float outside() const { return std::ceil(spread) + 1; }

    friend auto operator<=>(const CornerSpec&, const CornerSpec&) = default;
};

/// Corners in the atlas. Mirrored and stretched, one makes a whole panel, border or shadow of a few rectangles.
class CornerCache : public Tracked {
public:
    explicit CornerCache(Atlas& atlas);

    /// Good until the next call.
    Region find(const CornerSpec& spec);

private:
    Atlas& atlas_;
    std::map<CornerSpec, Region> corners_;
};

}  // namespace engine
