#include "engine/physics/Physics.h"

namespace engine {
namespace {

Vec3 travelOf(const PlacedCollider& placed) {
    return placed.motion ? placed.motion->travel() : Vec3(0);
}

Vec3 velocityOf(const PlacedCollider& placed) {
    if (!placed.motion) return {};
    return placed.motion->isDynamic() ? placed.motion->body().velocity : travelOf(placed) / kPhysicsStep;
}

/// How readily it gives way: 0 for what nothing can push.
float yieldOf(const PlacedCollider& placed) {
    return placed.motion && placed.motion->isDynamic() ? 1 / placed.motion->body().mass : 0;
}

/// The space that `bounds` passed through on its way.
Bounds swept(Bounds bounds, Vec3 travel) {
    return {glm::min(bounds.min, bounds.min - travel), glm::max(bounds.max, bounds.max - travel)};
}

bool intersect(Bounds a, Bounds b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

Physics::Physics() {
    readLayerRules();
    world().on(Phase::BeforeStep).subscribe(*this, [this] {
        for (const auto& motion : bodies_) motion->showLastStep();
        colliders.forgetPoses();
    });
    world().on(Phase::Simulation).subscribe(*this, &Physics::step);
    world().on(Phase::Interpolation).subscribe(*this, [this] {
        for (const auto& motion : bodies_) motion->showBetweenSteps(stepFraction());
        colliders.forgetPoses();
    });
}

void Physics::readLayerRules() {
    const Node* apart = assetNode("settings", "layers").find("apart");
    if (!apart) return;
    for (const Node& pair : apart->list()) {
        if (pair.list().size() != 2) pair.fail("expected two layers, or two sets of layers");
        const auto first = readValue<LayerMask>(pair.items[0]);
        const auto second = readValue<LayerMask>(pair.items[1]);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (first.has(layer)) meets_[layer] = meets_[layer] & ~second;
            if (second.has(layer)) meets_[layer] = meets_[layer] & ~first;
        }
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (meets_[layer] != LayerMask::none()) meetsAny_ = meetsAny_ | LayerMask::of(layer);
    }
}

void Physics::add(RigidBody& body) {
    bodyOn_[&body.object()] = bodies_.emplace_back(std::make_unique<BodyMotion>(body)).get();
    for (const auto& placed : colliders.all()) placed->motionVersion.reset();
}

void Physics::remove(const RigidBody& body) {
    bodyOn_.erase(&body.object());
    std::erase_if(bodies_, [&body](const auto& motion) { return &motion->body() == &body; });
    for (const auto& placed : colliders.all()) placed->motionVersion.reset();
}

ColliderSet& Physics::collidersForCasts(LayerMask layers) {
    // Between frames anything may have moved.
    if (!world().isInFrame()) colliders.forgetPoses();
    colliders.followLayers(layers);
    return colliders;
}

void Physics::step() {
    longestTravel_ = 0;
    for (const auto& motion : bodies_) {
        motion->step();
        longestTravel_ = std::max(longestTravel_, glm::length(motion->travel()));
    }
    // The contact search reads only the layers that meet another; the rest wait for a cast that asks for them.
    colliders.forgetPoses();
    colliders.followLayers(meetsAny_);
    assignBodies();
    for (const auto& placed : colliders.all()) {
        if (placed->motion && meetsAny_.has(placed->layer)) findContacts(*placed);
    }
    contacts_.report();
}

void Physics::assignBodies() {
    for (const auto& placed : colliders.all()) {
        if (placed->motionVersion == placed->poseVersion) continue;
        placed->motionVersion = placed->poseVersion;
        placed->motion = motionOf(placed->collider.object());
    }
}

BodyMotion* Physics::motionOf(const SceneObject& object) const {
    if (const auto found = bodyOn_.find(&object); found != bodyOn_.end()) return found->second;
    return object.parent() ? motionOf(*object.parent()) : nullptr;
}

void Physics::findContacts(PlacedCollider& mover) {
    // Another body is filed where it ended up, which may be a whole step from where the two met.
    const Bounds path = swept(mover.bounds, travelOf(mover));
    const LayerMask layers = meets_[mover.collider.object().layer];
    for (PlacedCollider* other : colliders.near({path.min - longestTravel_, path.max + longestTravel_}, layers)) {
        if (!mayMeet(mover, *other)) continue;
        if (mover.volume.isConvex()) {
            testPair(mover, *other);
        } else if (other->volume.isConvex()) {
            testPair(*other, mover);
        }
    }
}

bool Physics::mayMeet(const PlacedCollider& mover, const PlacedCollider& other) const {
    // Two movers find each other, and the older one does the test.
    if (other.motion == mover.motion || (other.motion && other.serial < mover.serial)) return false;
    if (!meets_[mover.collider.object().layer].has(other.collider.object().layer)) return false;
    return mover.collider.isTrigger || other.collider.isTrigger || yieldOf(mover) + yieldOf(other) > 0;
}

void Physics::testPair(PlacedCollider& a, PlacedCollider& b) {
    // An earlier contact of this step may have pushed either.
    colliders.follow(a);
    colliders.follow(b);
    const Vec3 travel = travelOf(a) - travelOf(b);
    const Bounds path = swept(a.bounds, travel);
    // Against a town or a landscape, air that is known to be empty spares the exact tests.
    if (!intersect(path, b.bounds) || b.volume.keepsClearOf(path)) return;

    if (a.collider.isTrigger || b.collider.isTrigger) {
        if (a.volume.overlaps(b.volume) || a.volume.sweep(b.volume, travel)) contacts_.addOverlap(a, b);
        return;
    }
    // The sweep comes first: a fast body can end its step on the far side of a surface.
    std::optional<ContactPoint> touch = a.volume.sweep(b.volume, travel);
    if (!touch) touch = a.volume.touch(b.volume);
    if (!touch) return;
    contacts_.addCollision(a, b, *touch, velocityOf(a) - velocityOf(b));
    separate(a, b, *touch);
}

void Physics::separate(const PlacedCollider& a, const PlacedCollider& b, ContactPoint touch) {
    const float closingSpeed = std::max(-glm::dot(velocityOf(a) - velocityOf(b), touch.normal), 0.F);
    const float totalYield = yieldOf(a) + yieldOf(b);
    const auto giveWay = [&](const PlacedCollider& placed, Vec3 direction) {
        const float share = yieldOf(placed) / totalYield;
        if (share == 0) return;
        placed.motion->push(direction * std::max(touch.depth, 0.F) * share);
        placed.motion->body().velocity += direction * closingSpeed * share;
    };
    giveWay(a, touch.normal);
    giveWay(b, -touch.normal);
}

}  // namespace engine
