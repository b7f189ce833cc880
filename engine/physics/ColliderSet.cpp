/*
 * Keeps one record for each collider and files it as a leaf in the bounding-box tree of its layer.
 * Adding or following a collider brings its volume and bounds up to date first and its leaf last.
 * A search walks the trees of the wanted layers, gathers into one shared list and sorts that by
 * serial. Searches move nothing themselves, so `followLayers` has to run before them, and
 * `forgetPoses` before that once objects may have moved.
 */
#include "engine/physics/ColliderSet.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

/// Leaves are this much too large, so that a small move does not change the tree.
constexpr float kSlack = 8;
constexpr float kScaleTolerance = 1e-3F;

btDbvtVolume toVolume(Bounds bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

/// The library's own searches allocate a stack each time.
template <class Test>
void gather(const btDbvtNode* node, const Test& meets, ColliderSet::Found& found) {
    if (!node || !meets(node->volume)) return;
    if (node->isleaf()) return found.push_back(static_cast<PlacedCollider*>(node->data));
    gather(node->childs[0], meets, found);
    gather(node->childs[1], meets, found);
}

// Clips the line to each pair of faces, in fractions of `way`: it meets the box if the last entry
// comes no later than the first exit. Going 10 along x from 0, a box from x = 4 to 6 gives 0.4 and
// 0.6.
bool lineMeets(Vec3 from, Vec3 way, const btDbvtVolume& box) {
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Mins()[axis] - from[axis];
        const float high = box.Maxs()[axis] - from[axis];
        // A line parallel to these faces lies between them for its whole length or misses;
        // dividing by zero would not tell which.
        if (way[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        enters = std::max(enters, std::min(low / way[axis], high / way[axis]));
        leaves = std::min(leaves, std::max(low / way[axis], high / way[axis]));
    }
    return enters <= leaves;
}

}  // namespace

ColliderSet::ColliderSet() {
    for (auto& tree : trees_) tree = std::make_unique<btDbvt>();
}

ColliderSet::~ColliderSet() = default;

void ColliderSet::add(Collider& collider) {
    const Vec3 scale = collider.object().scale();
    PlacedCollider& placed = *colliders_.emplace_back(
        std::make_unique<PlacedCollider>(collider, ++lastSerial_, scale, Volume(collider.shape(), scale)));
    // The new record has no pose version yet, so this cannot return early and gives it its first
    // leaf.
    follow(placed);
}

// The collider must be in the set. Its leaf is sought by the recorded layer, since the object may
// have changed layers meanwhile.
void ColliderSet::remove(const Collider& collider) {
    const auto placed = find(collider);
    trees_[(*placed)->layer]->remove((*placed)->leaf);
    colliders_.erase(placed);
}

void ColliderSet::follow(PlacedCollider& placed) {
    const SceneObject& object = placed.collider.object();
    if (placed.poseVersion == object.poseVersion() && placed.layer == object.layer) return;
    placed.poseVersion = object.poseVersion();
    // Building a volume can mean building a whole triangle tree, so a mere move or turn keeps the
    // old one. The comparison is with the scale last built, so slow growth still adds up to a
    // rebuild.
    if (glm::distance(object.scale(), placed.scale) > kScaleTolerance) {
        placed.scale = object.scale();
        placed.volume = Volume(placed.collider.shape(), placed.scale);
    }
    placed.volume.place(object.toWorld(placed.collider.center), object.rotation());
    placed.bounds = placed.volume.bounds();
    file(placed, placed.bounds);
}

void ColliderSet::followLayers(LayerMask layers) {
    const LayerMask stale = layers & ~current_;
    if (stale == LayerMask::none()) return;
    for (const auto& placed : colliders_) {
        // One whose object has just changed layers is still filed under its old one.
        if (stale.has(placed->layer) || stale.has(placed->collider.object().layer)) follow(*placed);
    }
    current_ = current_ | stale;
}

void ColliderSet::file(PlacedCollider& placed, Bounds bounds) {
    btDbvtVolume volume = toVolume(bounds);
    const int layer = placed.collider.object().layer;
    if (placed.leaf && placed.layer == layer) {
        // A leaf that still contains the new bounds stays as it is; otherwise it is filed again,
        // enlarged by the slack. A search can therefore return colliders that are only nearby.
        trees_[layer]->update(placed.leaf, volume, kSlack);
        return;
    }
    // Must come before `placed.layer` changes, which still names the tree that holds the leaf.
    if (placed.leaf) trees_[placed.layer]->remove(placed.leaf);
    placed.layer = layer;
    placed.leaf = trees_[layer]->insert(volume, &placed);
    filled_ = filled_ | LayerMask::of(layer);
}

const ColliderSet::Found& ColliderSet::near(Bounds bounds, LayerMask layers) {
    const btDbvtVolume volume = toVolume(bounds);
    return search(layers, [&](const btDbvtVolume& box) { return Intersect(box, volume); });
}

const ColliderSet::Found& ColliderSet::along(Vec3 from, Vec3 to, LayerMask layers) {
    const btDbvtVolume span = toVolume({glm::min(from, to), glm::max(from, to)});
    const auto meets = [&](const btDbvtVolume& box) { return Intersect(box, span) && lineMeets(from, to - from, box); };
    // A line of no length searches no layer and gives an empty list.
    return search(from == to ? LayerMask::none() : layers, meets);
}

template <class Test>
const ColliderSet::Found& ColliderSet::search(LayerMask layers, const Test& meets) {
    found_.clear();
    const LayerMask wanted = layers & filled_;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (wanted.has(layer)) gather(trees_[layer]->m_root, meets, found_);
    }
    return sorted();
}

std::vector<std::unique_ptr<PlacedCollider>>::iterator ColliderSet::find(const Collider& collider) {
    return std::ranges::find_if(colliders_, [&collider](const auto& placed) { return &placed->collider == &collider; });
}

const ColliderSet::Found& ColliderSet::sorted() {
    // The order within a tree depends on past moves; serials make the results repeatable.
    std::ranges::sort(found_, {}, &PlacedCollider::serial);
    return found_;
}

}  // namespace engine
