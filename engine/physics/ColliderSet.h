#pragma once

#include <array>

#include "engine/physics/Volume.h"
#include "engine/scene/Layer.h"

struct btDbvtNode;
struct btDbvt;

namespace engine {

class BodyMotion;

/// A live collider as the simulation last saw it.
struct PlacedCollider {
    Collider& collider;
    /// Counts up and is never reused, so that results come in a fixed order.
    int serial;
    Vec3 scale;
    Volume volume;
    Bounds bounds;
    BodyMotion* motion = nullptr;
    std::optional<std::uint32_t> poseVersion;
    btDbvtNode* leaf = nullptr;
    /// The layer whose tree holds the leaf.
    int layer = 0;
    /// The pose version at which `motion` was found: a change of parent changes the version too.
    std::optional<std::uint32_t> motionVersion;
};

/// The live colliders, in a tree for each layer that finds those near a box or a line: a search visits only the
/// layers that it asks for, so that a cast against the land never walks the triggers.
class ColliderSet {
public:
    using Found = std::vector<PlacedCollider*>;

    ColliderSet();
    ~ColliderSet();
    ColliderSet(const ColliderSet&) = delete;
    ColliderSet& operator=(const ColliderSet&) = delete;

    void add(Collider& collider);
    void remove(const Collider& collider);
    const std::vector<std::unique_ptr<PlacedCollider>>& all() const { return colliders_; }

    /// Moves it to where its object is now.
    void follow(PlacedCollider& placed);
    /// Moves those on these layers to where their objects are now, unless they were moved there since the last
    /// `forgetPoses`: one that nothing searches for is left where it is.
    void followLayers(LayerMask layers);
    /// Their objects may have moved since.
    void forgetPoses() { current_ = LayerMask::none(); }

    /// The list is reused by the next search. It is in the order in which the colliders were added.
    const Found& near(Bounds bounds, LayerMask layers = {});
    const Found& along(Vec3 from, Vec3 to, LayerMask layers = {});

private:
    std::vector<std::unique_ptr<PlacedCollider>>::iterator find(const Collider& collider);
    const Found& sorted();
    void file(PlacedCollider& placed, Bounds bounds);
    template <class Test>
    const Found& search(LayerMask layers, const Test& meets);

    std::vector<std::unique_ptr<PlacedCollider>> colliders_;
    std::array<std::unique_ptr<btDbvt>, kLayerCount> trees_;
    /// The layers whose trees hold a leaf.
    LayerMask filled_ = LayerMask::none();
    /// The layers whose colliders were followed since the last `forgetPoses`.
    LayerMask current_ = LayerMask::none();
    Found found_;
    int lastSerial_ = 0;
};

}  // namespace engine
