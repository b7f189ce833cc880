/*
 * Decides when component hooks run. A change of activity is first spread down the object tree,
 * which collects the affected components, and only then are their hooks called, so hooks never run
 * in the middle of that walk. Created components join three update lists, and run() goes through
 * one of them after making any first runs that are due. Destruction has two stages: marking dooms
 * things at once, and destroyMarked() later calls the last hooks and frees them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/Routines.h"

namespace engine {

void Lifecycle::wake(std::span<SceneObject* const> objects) {
    Components affected;
    for (SceneObject* object : objects) {
        endDormancy(*object);
        // doomTree() ran before this object was woken, so it is doomed here. This comes before
        // activity spreads, so that create() skips its components.
        if (object->parent_ && object->parent_->isDoomed()) markForDestruction(*object);
        spreadActivity(*object, affected);
    }
    refreshAll(affected);
}

void Lifecycle::endDormancy(SceneObject& object) {
    object.dormant_ = false;
    for (SceneObject* child : object.children_) endDormancy(*child);
}

void Lifecycle::refresh(SceneObject& object) {
    Components affected;
    spreadActivity(object, affected);
    if (affected.empty()) return;
    // Routines of objects that went inactive are stopped before any onDisable runs.
    if (!object.activeInHierarchy_) service<Routines>().stopThoseOfInactiveObjects();
    refreshAll(affected);
}

void Lifecycle::spreadActivity(SceneObject& object, Components& affected) {
    const bool active = object.active_ && !object.dormant_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // What lies below depends on this object only through this flag, so if it is unchanged the
    // walk can stop.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) affected.emplace_back(*component);
    for (SceneObject* child : object.children_) spreadActivity(*child, affected);
}

void Lifecycle::refreshAll(const Components& components) {
    // Two passes, so that an onEnable finds the other components of the same batch already
    // created.
    for (const Ref<Component>& component : components) create(*component);
    for (const Ref<Component>& component : components) refresh(*component);
}

void Lifecycle::create(Component& component) {
    if (component.created_ || component.isDoomed() || !component.object_->activeInHierarchy_) return;
    // Set before the hook, so that an onCreate that leads back here does not run twice.
    component.created_ = true;
    for (std::vector<Component*>& list : updated_) list.push_back(&component);
    component.onCreate();
}

void Lifecycle::refresh(Component& component) {
    create(component);
    // Worked out after create(), because onCreate may itself disable the component or its object.
    const bool live = component.created_ && component.enabled && component.object_->activeInHierarchy_;
    if (component.isDoomed() || live == component.live_) return;
    component.live_ = live;
    if (!live) return component.onDisable();
    if (!component.hasRun_) awaitingFirstRun_.emplace_back(component);
    component.onEnable();
}

void Lifecycle::makeFirstRuns() {
    // A first run may enable further components, which join the end of the list.
    for (std::size_t i = 0; i < awaitingFirstRun_.size(); ++i) {
        Component* component = awaitingFirstRun_[i].get();
        // A component switched off and on again before its first run is listed twice, and
        // `hasRun_` stops the second. One that is off now is dropped here and listed again when it
        // is next enabled.
        if (!component || !component->live_ || component->hasRun_ || component->isDoomed()) continue;
        component->hasRun_ = true;
        component->onFirstRun();
    }
    awaitingFirstRun_.clear();
}

void Lifecycle::run(Update update) {
    static constexpr std::array kHooks{&Component::onPhysicsStep, &Component::onUpdate, &Component::onLateUpdate};
    const auto isUnused = [update](const Component* component) {
        return (component->unusedUpdates_ >> update & 1) != 0;
    };

    makeFirstRuns();
    std::vector<Component*>& list = updated_[update];
    bool foundUnused = false;
    // Goes by index because a hook may create components, which lengthens the list. The new ones
    // are passed over until makeFirstRuns() has reached them.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component->live_ || !component->hasRun_ || component->isDoomed()) continue;
        (component->*kHooks[update])();
        foundUnused = foundUnused || isUnused(component);
    }
    // Removed after the loop, so that no index shifts during it. A component that overrides only
    // onUpdate leaves the other two lists after its first call in each.
    if (foundUnused) std::erase_if(list, isUnused);
}

void Lifecycle::markForDestruction(SceneObject& object) {
    if (object.isDoomed()) return;
    doomTree(object);
    // Only the top of the doomed tree is listed, since erasing it frees what is below.
    markedObjects_.emplace_back(object);
}

void Lifecycle::markForDestruction(Component& component) {
    if (component.isDoomed()) return;
    component.doom();
    markedComponents_.emplace_back(component);
}

void Lifecycle::doomTree(SceneObject& object) {
    object.doom();
    for (const auto& component : object.components_) markForDestruction(*component);
    for (SceneObject* child : object.children_) doomTree(*child);
}

void Lifecycle::destroyMarked() {
    if (markedObjects_.empty() && markedComponents_.empty()) return;
    // All of them hear of it before any is freed, and what they mark meanwhile goes with them.
    for (std::size_t i = 0; i < markedComponents_.size(); ++i) shutDown(*markedComponents_[i]);
    service<Routines>().dropFinished();
    // These lists hold plain pointers, so doomed components must leave them before release() frees
    // anything.
    for (std::vector<Component*>& list : updated_) {
        std::erase_if(list, [](const Component* component) { return component->isDoomed(); });
    }
    // The member lists are emptied before anything is freed, so whatever a destructor marks waits
    // for the next call.
    release(std::exchange(markedObjects_, {}), std::exchange(markedComponents_, {}));
}

void Lifecycle::shutDown(Component& component) {
    // `live_` is cleared first, so isLive() is already false inside onDisable, as it is in
    // refresh().
    if (std::exchange(component.live_, false)) component.onDisable();
    if (component.created_) component.onDestroy();
}

void Lifecycle::release(const std::vector<Ref<SceneObject>>& objects, const Components& components) {
    // Components go before objects, because finding a component's owner needs its object to exist
    // still.
    for (const Ref<Component>& component : components) {
        const Component* doomed = component.get();
        std::erase_if(component->object_->components_, [doomed](const auto& owned) { return owned.get() == doomed; });
    }
    for (const Ref<SceneObject>& object : objects) {
        // The reference is empty if the object was moved below another marked one and has been
        // freed with it.
        if (object) service<Hierarchy>().erase(*object);
    }
}

}  // namespace engine
