/*
 * Records the contacts of a step under the serials of their two colliders, then compares them with
 * those of the step before to choose the enter, stay and exit hooks. A contact with touch data
 * calls the collision hooks, one without calls the trigger hooks. `report` ends the step and keeps
 * its list for the next comparison.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/BodyMotion.h"

namespace engine {

void Contacts::addOverlap(const PlacedCollider& a, const PlacedCollider& b) {
    const auto side = [](const PlacedCollider& placed) {
        return Side{placed.collider, placed.motion ? &placed.motion->body().object() : nullptr};
    };
    // The smaller serial goes first, so that 7 with 3 and 3 with 7 both become (3, 7) and match
    // across steps.
    current_.push_back({std::minmax(a.serial, b.serial), side(a), side(b)});
}

void Contacts::addCollision(const PlacedCollider& a, const PlacedCollider& b, ContactPoint touch,
                            Vec3 relativeVelocity) {
    addOverlap(a, b);
    current_.back().touch = touch;
    current_.back().relativeVelocity = relativeVelocity;
}

void Contacts::report() {
    const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.serials, {}, &Contact::serials);
    };
    // The binary searches need sorted lists; `previous_` was sorted when it was the current one.
    std::ranges::sort(current_, {}, &Contact::serials);
    for (const Contact& contact : previous_) {
        if (!isIn(current_, contact)) tell(contact, Stage::Exit);
    }
    for (const Contact& contact : current_) tell(contact, isIn(previous_, contact) ? Stage::Stay : Stage::Enter);
    std::swap(previous_, current_);
    current_.clear();
}

void Contacts::tell(const Contact& contact, Stage stage) {
    // Tested once for both sides: a pickup that hides itself when touched is still heard of by what touched it.
    if (!contact.a.isPresent() || !contact.b.isPresent()) return;
    // An ended contact comes from `previous_`, so its exit hook gets the touch of the last step in
    // which the two met.
    const ContactPoint touch = contact.touch.value_or(ContactPoint{});
    const bool isSolid = contact.touch.has_value();
    tellSide(contact.a, {*contact.b.collider, touch.point, touch.normal, contact.relativeVelocity}, isSolid, stage);
    tellSide(contact.b, {*contact.a.collider, touch.point, -touch.normal, -contact.relativeVelocity}, isSolid, stage);
}

void Contacts::tellSide(const Side& side, const Collision& collision, bool isSolid, Stage stage) {
    // The order of both tables must match that of `Stage`, which indexes them.
    static constexpr std::array kTriggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay,
                                              &Component::onTriggerExit};
    static constexpr std::array kSolidHooks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                            &Component::onCollisionExit};
    const auto call = [&](Component& component) {
        if (isSolid) {
            (component.*kSolidHooks[static_cast<int>(stage)])(collision);
        } else {
            (component.*kTriggerHooks[static_cast<int>(stage)])(collision.other);
        }
    };
    SceneObject& object = side.collider->object();
    object.notify(call);
    // Skipped when the body sits on the collider's own object, which would otherwise hear the
    // contact twice.
    if (side.bodyObject && side.bodyObject.get() != &object) side.bodyObject->notify(call);
}

}  // namespace engine
