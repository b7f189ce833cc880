#pragma once

#include "engine/Engine.h"

namespace engine {

class HeightGrid;

/// A line of flight. The land is lowered wherever it would come near it, and never raised.
struct Course {
    /// A smooth curve runs through the points, in the terrain's space, and then through the objects.
    std::vector<Vec3> points;
    std::vector<Ref<SceneObject>> objects;
    bool closed = false;
    /// Of the valley's floor, which lies `clearance` below the line.
    float width = 200;
    float clearance = 45;
    /// Of the valley's sides, in degrees.
    float slope = 42;
    /// Keeps all scenery off the floor, however low it is.
    bool bare = false;

    /// `origin` is where the terrain is in the world.
    void carve(HeightGrid& grid, Vec3 origin) const;
};

/// A level rectangle that scenery keeps off, for a runway or a base.
struct Flat {
    /// Its centre and height; an object gives both, and the heading too.
    Vec3 at;
    float heading = 0;
    Ref<SceneObject> object;
    /// Across and along the heading.
    Vec2 size{200, 200};
    /// The width of the bank around it.
    float blend = 140;
    /// The length of the glide path that is cleared beyond each end.
    float approach = 0;

    void clearApproaches(HeightGrid& grid, Vec3 origin) const;
    void level(HeightGrid& grid, Vec3 origin) const;

private:
    template <class Change>
    void reshapeAround(HeightGrid& grid, Vec3 origin, float reach, Change change) const;
};

}  // namespace engine
