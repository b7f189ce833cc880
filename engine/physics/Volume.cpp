/*
 * Wraps a Bullet shape and its pose, and answers exact questions about it: where a line enters,
 * whether two volumes overlap, where they touch and where a sweep first hit. The constructor
 * builds the scaled shape, and `place` must give it a pose before the queries mean anything. Boxes
 * and spheres solve lines directly, while the other kinds use the library. Concave shapes, heights
 * and meshes, first consult their store of clear boxes. `overlaps` and `sweep` need the volume
 * they are called on to be convex; the other may be concave.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/ClearSpace.h"
#include "engine/physics/LineTests.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

/// Solids this close count as touching, so that a resting contact does not flicker.
constexpr float kTouchDistance = 0.02F;
constexpr float kSmallestSize = 0.001F;
/// How far a box that counts as clear keeps from every triangle's plane. The library takes a line that passes a
/// little outside a large triangle's edge for a hit, and works in the shape's own space.
constexpr float kClearMargin = 1;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Holds no objects: it is only the way into the pair tests.
struct PairTester : Service {
    btDefaultCollisionConfiguration configuration;
    // Built from `configuration`, so it has to be declared after it.
    btCollisionDispatcher dispatcher{&configuration};
    btCollisionWorld world{&dispatcher, nullptr, &configuration};
};

// Keeps the deepest of the points that the library reports, with the normal pointing towards
// `first`. Depth is negative across a gap: a gap of 0.01 is kept as -0.01, one of 0.03 is dropped.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* first = nullptr;
    std::optional<ContactPoint> deepest;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        if (depth < -kTouchDistance || (deepest && deepest->depth >= depth)) return 0;
        // The library may hand over the pair in either order, and its normal points from its
        // second object to its first.
        const Vec3 normal = fromBullet(point.m_normalWorldOnB) * (a->getCollisionObject() == first ? 1.F : -1.F);
        deepest = ContactPoint{fromBullet(point.getPositionWorldOnB()), normal, depth};
        return 0;
    }
};

/// Whether the plane of a triangle passes through the box, among the triangles whose bounds meet the box.
struct PlaneThroughBox : btTriangleCallback {
    btVector3 center;
    btVector3 halfSize;
    bool found = false;

    PlaneThroughBox(const btVector3& middle, const btVector3& half) : center(middle), halfSize(half) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        // Compares the centre's distance from the plane with the box's reach along the normal.
        // Both grow with the normal's length, so it needs no normalizing. With normal (0, 0, 2), a
        // centre 3 above the plane and half size 1, 6 exceeds 2 and the plane misses. A triangle
        // without area gives 0 on both sides and counts as found.
        found = found || std::abs(normal.dot(center - corners[0])) <= normal.absolute().dot(halfSize);
    }
};

}  // namespace

struct Volume::Data {
    Kind kind = Kind::Box;
    /// A box's half edges, or a sphere's radius.
    Vec3 extent;
    /// From the collider's origin to that of the library's shape.
    Vec3 offset;
    Vec3 position;
    Quat rotation;
    // The library's shape reads the heights or triangles in place, so both are declared before it
    // and outlive it.
    std::shared_ptr<const HeightField> heights;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    /// For a concave shape. Casts fill it in, so it changes behind a const volume.
    ClearSpace clearSpace;

    // Valid only when the shape is convex; the cast does not check.
    const btConvexShape* convex() const { return static_cast<const btConvexShape*>(shape.get()); }
    const btTransform& transform() const { return object.getWorldTransform(); }

    void makeCapsule(const ColliderShape& capsule, Vec3 scale) {
        const int axis = wrapIndex(capsule.axis, 3);
        const float radius = capsule.size.x * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // The library's length leaves out the round ends. Radius 0.5 and height 2 along y, scaled
        // by (2, 1, 1), give radius 1 and length 0, which is a sphere.
        const float length = std::max(capsule.size.y * scale[axis] - 2 * radius, 0.F);
        if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, length);
        if (axis == 1) shape = std::make_unique<btCapsuleShape>(radius, length);
        if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, length);
    }

    void makeHeights(std::shared_ptr<const HeightField> field, Vec3 scale) {
        heights = std::move(field);
        // The field must hold at least one height, or there is no lowest and highest to take.
        const auto [lowest, highest] = std::ranges::minmax(heights->heights);
        shape = std::make_unique<btHeightfieldTerrainShape>(heights->columns, heights->rows, heights->heights.data(),
                                                            lowest, highest, 1, false);
        shape->setLocalScaling(toBullet(scale * Vec3(heights->cellSize, 1, heights->cellSize)));
        // The library puts the middle of the height range at its origin. Heights from 10 to 30 at
        // scale 1 therefore need an offset of 20.
        offset.y = (lowest + highest) / 2 * scale.y;
    }

    void makeMesh(const TriangleMesh& mesh, Vec3 scale) {
        triangles = std::make_unique<btTriangleMesh>();
        const auto corner = [&](std::size_t i) { return toBullet(mesh.vertices[mesh.indices[i]] * scale); };
        // Indices left over after the last whole triangle are ignored: 7 of them make two
        // triangles.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // One triangle of no size stands in for an empty mesh, so that the tree has something to
        // be built from.
        if (mesh.indices.size() < 3) triangles->addTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }

    bool contains(Vec3 point) const {
        // A sphere of radius 0 serves as the point, which must be tested against a convex shape.
        const btSphereShape dot(0);
        return isNear(dot, btTransform(btQuaternion::getIdentity(), toBullet(point)));
    }

    /// For a concave shape: no triangle comes within `kClearMargin` of the box, so that neither a line nor a solid in
    /// the box can meet one.
    bool isClear(const Bounds& box) const {
        // The box as the shape's own axes see it, grown to hold the box however the shape is turned.
        const btVector3 center = transform().invXform(toBullet(box.center()));
        // With a turn of 45 degrees about y, half sizes of 1 grow to about 1.41 in x and z, and
        // the margin makes that 2.41.
        const btVector3 halfSize = transform().getBasis().transpose().absolute() * toBullet(box.size() / 2.F) +
                                   btVector3(kClearMargin, kClearMargin, kClearMargin);
        PlaneThroughBox test(center, halfSize);
        static_cast<const btConcaveShape&>(*shape).processAllTriangles(&test, center - halfSize, center + halfSize);
        return !test.found;
    }

    bool isNear(const btConvexShape& other, const btTransform& otherTransform) const {
        // The distance is between the shapes' cores: a sphere is all margin.
        btGjkEpaSolver2::sResults gap;
        const bool apart = btGjkEpaSolver2::Distance(convex(), transform(), &other, otherTransform, {1, 0, 0}, gap);
        // No distance is found when the cores overlap, which counts as near. Two spheres of radius
        // 1 with centres 3 apart have a gap of 3 against margins of 2, so they are not.
        return !apart || gap.distance <= shape->getMargin() + other.getMargin();
    }
};

Volume::Volume(const ColliderShape& shape, Vec3 scale) : data_(std::make_unique<Data>()) {
    // Keeps a zero scale from flattening the shape and drops the sign, which these symmetric kinds
    // do not need.
    const Vec3 size = glm::max(glm::abs(scale), kSmallestSize);
    data_->kind = shape.kind;
    switch (shape.kind) {
        case Kind::Box:
            data_->extent = glm::max(shape.size * size / 2.F, kSmallestSize);
            data_->shape = std::make_unique<btBoxShape>(toBullet(data_->extent));
            break;
        case Kind::Sphere:
            // A sphere stays round under uneven scale and takes the largest: radius 0.5 at (1, 2,
            // 3) becomes 1.5.
            data_->extent = Vec3(shape.size.x * std::max({size.x, size.y, size.z}));
            data_->shape = std::make_unique<btSphereShape>(data_->extent.x);
            break;
        case Kind::Capsule:
            data_->makeCapsule(shape, size);
            break;
        case Kind::Heights:
            data_->makeHeights(shape.heights, size);
            break;
        case Kind::Mesh:
            // Takes the scale with its sign, so that a negative one mirrors the vertices.
            data_->makeMesh(*shape.mesh, scale);
            break;
    }
    data_->object.setCollisionShape(data_->shape.get());
}

// Defaulted here because `Data` is complete only in this file.
Volume::Volume(Volume&&) noexcept = default;
Volume& Volume::operator=(Volume&&) noexcept = default;
Volume::~Volume() = default;

void Volume::place(Vec3 position, Quat rotation) {
    // The offset turns with the object, so it is rotated before it is added.
    data_->position = position + rotation * data_->offset;
    data_->rotation = rotation;
    const btQuaternion turn(rotation.x, rotation.y, rotation.z, rotation.w);
    data_->object.setWorldTransform(btTransform(turn, toBullet(data_->position)));
    // The known clear boxes are in world space and say nothing about the new pose.
    data_->clearSpace.forget();
}

Bounds Volume::bounds() const {
    btVector3 low;
    btVector3 high;
    data_->shape->getAabb(data_->transform(), low, high);
    // Grown by the touch distance, so that a search by bounds does not lose pairs that `touch`
    // would accept.
    return {fromBullet(low) - kTouchDistance, fromBullet(high) + kTouchDistance};
}

bool Volume::isConvex() const {
    return data_->shape->isConvex();
}

std::optional<LineHit> Volume::castLine(Vec3 from, Vec3 to) const {
    if (data_->kind == Kind::Sphere)
        return lineIntoSphere(from - data_->position, to - data_->position, data_->extent.x);
    if (data_->kind == Kind::Box) {
        // The line is turned into the box's axes. That leaves the fraction unchanged, so only the
        // normal has to be turned back.
        const Quat toBox = glm::conjugate(data_->rotation);
        std::optional<LineHit> hit =
            lineIntoBox(toBox * (from - data_->position), toBox * (to - data_->position), data_->extent);
        if (hit) hit->normal = data_->rotation * hit->normal;
        return hit;
    }
    // A start inside a convex shape gives no hit, as with boxes and spheres. For a concave one, a
    // clear box around the line spares the ray test.
    if (isConvex() ? data_->contains(from) : keepsClearOf({glm::min(from, to), glm::max(from, to)}))
        return std::nullopt;

    btCollisionWorld::ClosestRayResultCallback hit(toBullet(from), toBullet(to));
    const btQuaternion straight = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(straight, toBullet(from)), btTransform(straight, toBullet(to)),
                                    &data_->object, data_->shape.get(), data_->transform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    return LineHit{hit.m_closestHitFraction, normalized(fromBullet(hit.m_hitNormalWorld))};
}

bool Volume::keepsClearOf(const Bounds& bounds) const {
    // False for a convex shape means only that nothing is known, not that the two meet.
    return !isConvex() && data_->clearSpace.holds(bounds, [this](const Bounds& box) { return data_->isClear(box); });
}

bool Volume::overlaps(const Volume& other) const {
    // Two convex shapes must really meet, while `touch` also accepts a gap of up to
    // `kTouchDistance`.
    return other.isConvex() ? data_->isNear(*other.data_->convex(), other.data_->transform())
                            : touch(other).has_value();
}

std::optional<ContactPoint> Volume::touch(const Volume& other) const {
    DeepestPoint result;
    result.first = &data_->object;
    // Without a threshold the library would not report pairs that are still slightly apart.
    result.m_closestDistanceThreshold = kTouchDistance;
    service<PairTester>().world.contactPairTest(&data_->object, &other.data_->object, result);
    return result.deepest;
}

// The volume already stands at the end of its way, so the start is found by going back along
// `travel`. The other volume is held still, which makes `travel` the motion relative to it.
std::optional<ContactPoint> Volume::sweep(const Volume& other, Vec3 travel) const {
    if (normalized(travel) == Vec3(0)) return std::nullopt;
    const btTransform& end = data_->transform();
    const btTransform start(end.getBasis(), end.getOrigin() - toBullet(travel));
    btCollisionWorld::ClosestConvexResultCallback hit(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(data_->convex(), start, end, &other.data_->object, other.data_->shape.get(),
                                        other.data_->transform(), hit, 0);
    if (!hit.hasHit()) return std::nullopt;

    const Vec3 normal = normalized(fromBullet(hit.m_hitNormalWorld));
    // How far the rest of the way leads into the surface. Travel (0, -2, 0) with a hit at 0.75 and
    // normal (0, 1, 0) gives 0.25 * 2 = 0.5. Sliding along the surface or leaving it gives zero or
    // less, which is no contact.
    const float depth = -(1 - hit.m_closestHitFraction) * glm::dot(travel, normal);
    if (depth <= 0) return std::nullopt;
    return ContactPoint{fromBullet(hit.m_hitPointWorld), normal, depth};
}

}  // namespace engine
