/*
 * Watches a box for vehicles and holds on to one of them. Each physics step collects the hulls
 * inside: if the locked one is still there, the lock stays and the box grows, otherwise the
 * nearest hull is chosen. An empty box, or disabling the component, clears the lock and restores
 * the size. Weapons read the outcome from currentPlaneDetected, target() or
 * b_VehicleEnemyDetected.
 */
#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"

#include "core/race/VehiclesRef.h"
#include "engine/physics/Casts.h"
#include "race/powerups/PowerUpsSystemAssistant.h"

namespace QX::Generics {

namespace {

constexpr std::string_view kHullTag = "VehicleCapsuleCol";

// Asks the machine gun detector of each listed racer, and skips racers that lack one. Without a
// vehicle list no hull counts as locked.
bool isLockedByAGun(Ref<SceneObject> hull) {
    if (!VehiclesRef::instance) return false;
    return std::ranges::any_of(VehiclesRef::instance->listVehicles, [&](const Ref<VehicleInfo>& racer) {
        const auto weapons = racer ? racer->object().get<PowerUpsSystemAssistant>() : nullptr;
        const auto detector = weapons ? weapons->puMachineGun.DetectVehicleFront : nullptr;
        return detector && detector->currentPlaneDetected == hull;
    });
}

}  // namespace

REGISTER(PowerUpsAIDetectVehicle) {
    FIELDS(objForRefDistance, m_LayerMask, increaseColliderSize, increaseSizeSpeed, b_AI);
    METHODS(Bool_Init);
}

void PowerUpsAIDetectVehicle::onCreate() {
    // Kept from before any growth, since reset returns to it and the grown size is measured from
    // it.
    refColliderSize = object().localScale();
}

Ref<PowerUpsSystem> PowerUpsAIDetectVehicle::target() const {
    return currentPlaneDetected ? currentPlaneDetected->getInParents<PowerUpsSystem>() : nullptr;
}

const std::vector<Ref<SceneObject>>& PowerUpsAIDetectVehicle::ReturnListTransformsDectected() {
    // The query takes half sizes: a scale of 4 reaches 2 to either side of the centre.
    overlapBox(object().position(), object().localScale() / 2.F, object().rotation(), m_LayerMask, colliders_);
    hulls_.clear();
    for (const Ref<Collider>& found : colliders_) {
        if (found->hasTag(kHullTag)) hulls_.emplace_back(found->object());
    }
    return hulls_;
}

void PowerUpsAIDetectVehicle::onPhysicsStep() {
    if (!objForRefDistance) return;
    const std::vector<Ref<SceneObject>>& hulls = ReturnListTransformsDectected();
    if (hulls.empty()) return reset();

    listObjDectected.clear();
    // A held lock wins over distance: another hull that comes nearer does not take it.
    b_VehicleLocked = contains(hulls, currentPlaneDetected);
    if (b_VehicleLocked) {
        // Measured from the stored size, so growth does not pile up: a width of 4 with an increase
        // of 2 stops at 6.
        const Vec3 grown = refColliderSize + increaseColliderSize;
        return object().setLocalScale(moveTowards(object().localScale(), grown, increaseSizeSpeed * deltaTime()));
    }
    for (const Ref<SceneObject>& hull : hulls) {
        listObjDectected.push_back({hull, glm::distance(hull->position(), objForRefDistance->position())});
    }
    lockNearest();
}

void PowerUpsAIDetectVehicle::lockNearest() {
    if (b_AI) std::erase_if(listObjDectected, [](const objDetected& each) { return isLockedByAGun(each.obj); });
    if (listObjDectected.empty()) return;
    // Searched from the end, so that a tie goes to the one found last.
    currentPlaneDetected =
        std::ranges::min_element(listObjDectected.rbegin(), listObjDectected.rend(), {}, &objDetected::distance)->obj;
    b_VehicleLocked = b_VehicleEnemyDetected = true;
}

void PowerUpsAIDetectVehicle::onDisable() {
    // No physics step runs while the component is disabled, so a lock left standing would go
    // stale.
    reset();
}

void PowerUpsAIDetectVehicle::reset() {
    listObjDectected.clear();
    currentPlaneDetected = nullptr;
    b_VehicleLocked = b_VehicleEnemyDetected = false;
    object().setLocalScale(refColliderSize);
}

}  // namespace QX::Generics
