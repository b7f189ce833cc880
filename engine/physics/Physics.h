#pragma once

#include <array>

#include "engine/physics/BodyMotion.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Contacts.h"

namespace engine {

/// Steps the bodies and finds their contacts. For the engine's own use.
class Physics : public Service {
public:
    ColliderSet colliders;

    Physics();

    void add(RigidBody& body);
    void remove(const RigidBody& body);
    /// The colliders as a cast on these layers sees them: where their objects were at the first search of each layer
    /// in this frame or step.
    ColliderSet& collidersForCasts(LayerMask layers);

private:
    void readLayerRules();
    void step();
    BodyMotion* motionOf(const SceneObject& object) const;
    void assignBodies();
    void findContacts(PlacedCollider& mover);
    bool mayMeet(const PlacedCollider& mover, const PlacedCollider& other) const;
    void testPair(PlacedCollider& a, PlacedCollider& b);
    static void separate(const PlacedCollider& a, const PlacedCollider& b, ContactPoint touch);

    std::vector<std::unique_ptr<BodyMotion>> bodies_;
    std::unordered_map<const SceneObject*, BodyMotion*> bodyOn_;
    Contacts contacts_;
    std::array<LayerMask, kLayerCount> meets_;
    /// The layers that meet any other: the only ones that the contact search reads.
    LayerMask meetsAny_ = LayerMask::none();
    /// How far the fastest body came in this step.
    float longestTravel_ = 0;
};

}  // namespace engine
