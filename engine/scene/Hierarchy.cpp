/*
 * Owns scene objects in one flat array and keeps the tree as plain pointers in sibling lists.
 * `slot_` holds an object's place in the array, so that it can be freed without a search;
 * `parent_` decides which sibling list it is in, so it must leave the old list before `parent_`
 * changes.
 */
#include "engine/scene/Hierarchy.h"

namespace engine {

SceneObject& Hierarchy::createDormant(std::string name, SceneObject* parent) {
    SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.slot_ = objects_.size() - 1;
    object.scene_ = activeScene;
    object.dormant_ = true;
    object.parent_ = parent;
    object.attachTo(parent, false);
    siblingsOf(object).push_back(&object);
    return object;
}

void Hierarchy::erase(SceneObject& object) {
    while (!object.children_.empty()) erase(*object.children_.back());
    std::erase(siblingsOf(object), &object);
    object.attachTo(nullptr, false);

    // Read only now, because erasing the children may have moved this object to another slot.
    const std::size_t slot = object.slot_;
    objects_.back()->slot_ = slot;
    // The last object fills the gap: freeing slot 1 of 4 moves the object in slot 3 to slot 1.
    std::swap(objects_[slot], objects_.back());
    objects_.pop_back();
}

void Hierarchy::move(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    // Only a top object's own `scene_` counts, so the current scene is stored before the link to
    // the old parent is lost.
    object.scene_ = sceneOf(object);
    std::erase(siblingsOf(object), &object);
    object.parent_ = parent;
    object.attachTo(parent, keepWorldPose);
    siblingsOf(object).push_back(&object);
}

std::vector<SceneObject*>& Hierarchy::siblingsOf(const SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

int Hierarchy::sceneOf(const SceneObject& object) {
    return object.parent_ ? sceneOf(*object.parent_) : object.scene_;
}

}  // namespace engine
