#include "engine/physics/ColliderSet.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

/// Leaves are this much too large, so that a small move does not change the tree.
constexpr float kSlack = 8;
constexpr float kScaleTolerance = 1e-3F;

btDbvtVolume toVolume(Bounds bounds) {
    return btDbvtVolume::FromMM({bounds.low.x, bounds.low.y, bounds.low.z},
                                {bounds.high.x, bounds.high.y, bounds.high.z});
}

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(ColliderSet::Found& list) : found(list) { found.clear(); }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<PlacedCollider*>(leaf->data)); }

    ColliderSet::Found& found;
};

}  // namespace

ColliderSet::ColliderSet() : tree_(std::make_unique<btDbvt>()) {}

ColliderSet::~ColliderSet() = default;

void ColliderSet::add(Collider& collider) {
    const Vec3 scale = collider.object().scale();
    PlacedCollider& placed = *colliders_.emplace_back(
        std::make_unique<PlacedCollider>(collider, ++lastSerial_, scale, Volume(collider.shape(), scale)));
    follow(placed);
}

void ColliderSet::remove(const Collider& collider) {
    const auto placed = find(collider);
    tree_->remove((*placed)->leaf);
    colliders_.erase(placed);
}

void ColliderSet::reshape(const Collider& collider) {
    const auto found = find(collider);
    if (found == colliders_.end()) return;
    PlacedCollider& placed = **found;
    placed.volume = Volume(collider.shape(), placed.scale);
    placed.poseVersion.reset();
    follow(placed);
}

void ColliderSet::follow(PlacedCollider& placed) {
    const SceneObject& object = placed.collider.object();
    if (placed.poseVersion == object.poseVersion()) return;
    placed.poseVersion = object.poseVersion();
    if (glm::distance(object.scale(), placed.scale) > kScaleTolerance) {
        placed.scale = object.scale();
        placed.volume = Volume(placed.collider.shape(), placed.scale);
    }
    placed.volume.place(object.toWorld(placed.collider.center), object.rotation());
    placed.bounds = placed.volume.bounds();

    btDbvtVolume volume = toVolume(placed.bounds);
    if (placed.leaf) {
        tree_->update(placed.leaf, volume, kSlack);
    } else {
        placed.leaf = tree_->insert(volume, &placed);
    }
}

const ColliderSet::Found& ColliderSet::near(Bounds bounds) {
    Gatherer gatherer(found_);
    tree_->collideTV(tree_->m_root, toVolume(bounds), gatherer);
    return sorted();
}

const ColliderSet::Found& ColliderSet::along(Vec3 from, Vec3 to) {
    Gatherer gatherer(found_);
    if (from != to) btDbvt::rayTest(tree_->m_root, {from.x, from.y, from.z}, {to.x, to.y, to.z}, gatherer);
    return sorted();
}

std::vector<std::unique_ptr<PlacedCollider>>::iterator ColliderSet::find(const Collider& collider) {
    return std::ranges::find_if(colliders_, [&collider](const auto& placed) { return &placed->collider == &collider; });
}

const ColliderSet::Found& ColliderSet::sorted() {
    std::ranges::sort(found_, {}, &PlacedCollider::serial);
    return found_;
}

}  // namespace engine
