#pragma once

#include "engine/physics/ColliderSet.h"

namespace engine {

/// Gathers the contacts of a step, and once the step is over tells both sides which began, went on and ended.
class Contacts {
public:
    void addOverlap(const PlacedCollider& a, const PlacedCollider& b);
    /// `touch` and `relativeVelocity` are as `a` sees them.
    void addCollision(const PlacedCollider& a, const PlacedCollider& b, ContactPoint touch, Vec3 relativeVelocity);
    void report();

private:
    enum class Stage { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;

        bool isPresent() const { return collider && collider->isLive() && !collider->isDoomed(); }
    };

    struct Contact {
        std::pair<int, int> serials;
        Side a;
        Side b;
        std::optional<ContactPoint> touch;
        Vec3 relativeVelocity;
    };

    static void tell(const Contact& contact, Stage stage);
    static void tellSide(const Side& side, const Collision& collision, bool isSolid, Stage stage);

    std::vector<Contact> current_;
    std::vector<Contact> previous_;
};

}  // namespace engine
