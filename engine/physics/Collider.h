#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class RigidBody;

/// A regular grid of heights, centred on its object in x and z.
struct HeightField {
    int columns = 0;
    int rows = 0;
    float cellSize = 1;
    /// Row by row: x grows fastest, then z. Each cell is split along the diagonal from (x + 1, z) to (x, z + 1).
    std::vector<float> heights;
};

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

/// A shape in its object's space, before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Heights, Mesh };

    Kind kind = Kind::Box;
    /// A box's edges; for a sphere x is the radius; for a capsule x is the radius and y the whole length.
    Vec3 size{1};
    /// The axis along which a capsule lies: 0, 1 or 2.
    int axis = 1;
    std::shared_ptr<const HeightField> heights;
    std::shared_ptr<const TriangleMesh> mesh;
};

/// A shape that casts hit and other colliders touch. It belongs to the nearest `RigidBody` at or above its object.
/// Two colliders make a contact only when one of them has a body, and are solid only when one body is dynamic.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;

    Ref<RigidBody> body() const;
    /// The object of its body; its own when it has none.
    SceneObject& bodyObject() const;
    bool hasTag(std::string_view tag) const { return object().tag == tag; }

    virtual ColliderShape shape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5F;

    ColliderShape shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5F;
    float height = 2;
    int axis = 1;

    ColliderShape shape() const override;
};

/// A solid contact, as one of its two sides hears it.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace engine
