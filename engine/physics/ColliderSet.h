#pragma once

#include "engine/physics/Volume.h"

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
    /// The pose version at which `motion` was found: a change of parent changes the version too.
    std::optional<std::uint32_t> motionVersion;
};

/// The live colliders, in a tree that finds those near a box or a line.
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

    /// The list is reused by the next search.
    const Found& near(Bounds bounds);
    const Found& along(Vec3 from, Vec3 to);

private:
    std::vector<std::unique_ptr<PlacedCollider>>::iterator find(const Collider& collider);
    const Found& sorted();

    std::vector<std::unique_ptr<PlacedCollider>> colliders_;
    std::unique_ptr<btDbvt> tree_;
    Found found_;
    int lastSerial_ = 0;
};

}  // namespace engine
