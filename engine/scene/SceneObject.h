#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class Search { Active, All };

/// A named node of the scene, with a pose, ordered children and components. The world owns it.
class SceneObject final : public Tracked, public Transform {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// An empty, active object under `parent`, or at the top of the active scene.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// Takes effect at the end of the frame, but the object and its children get no further call.
    void destroy();
    void destroyAfter(float gameSeconds);
    /// Moves it to the top of the hierarchy and keeps it across scene loads.
    void makePersistent();

    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Ref<SceneObject> parent() const { return parent_; }
    SceneObject& root();
    /// Becomes the last child of `parent`, or a top object when that is empty.
    void setParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// Walk a copy of this when the loop adds or moves children.
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Fatal when there is no such child.
    SceneObject& child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// The descendant at a path of names such as "Body/Model", active or not.
    Ref<SceneObject> find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool isInside(const SceneObject& ancestor) const;
    /// "/Aircraft/Body", for messages.
    std::string path() const;

    /// On an active object the component is created at once, before the caller can set its fields.
    template <class T>
    T& add() {
        return static_cast<T&>(add(std::make_unique<T>()));
    }
    Component& add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// `T` is a component class or an interface that components implement.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->handle()};
        }
        return nullptr;
    }

    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    /// Looks on this object first, then depth first through its children.
    template <class T>
    Ref<T> getInChildren(Search search = Search::Active) const {
        Ref<T> found = get<T>();
        for (auto next = children_.begin(); !found && next != children_.end(); ++next) {
            if (search == Search::All || (*next)->active_) found = (*next)->getInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        collect(found, search);
        return found;
    }

    template <class T>
    void collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->handle());
        }
        for (const SceneObject* next : children_) {
            if (search == Search::All || next->active_) next->collect(found, search);
        }
    }

    /// Calls `function` for each component, enabled or not, for as long as the object is active and not doomed.
    template <class Function>
    void notify(Function function) {
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            if (components_[i]->created_ && !components_[i]->isDoomed()) function(*components_[i]);
        }
    }

private:
    friend class Hierarchy;
    friend class Lifecycle;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    /// Set while its scene or template is being built: nothing in it is created yet.
    bool dormant_ = false;
    int scene_ = 0;
    std::size_t slot_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// The top objects of every loaded scene, and the persistent ones.
const std::vector<SceneObject*>& rootObjects();

/// These look through the whole world, so they are for set-up rather than for every frame.
Ref<SceneObject> findObject(std::string_view name);

template <class T>
std::vector<Ref<T>> findComponents(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : rootObjects()) {
        if (search == Search::All || root->isActive()) root->collect(found, search);
    }
    return found;
}

template <class T>
Ref<T> findComponent(Search search = Search::Active) {
    const std::vector<Ref<T>> found = findComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// Activates or deactivates an object that scene data may have left out.
inline void show(Ref<SceneObject> object, bool visible) {
    if (object) object->setActive(visible);
}

void showAll(const std::vector<Ref<SceneObject>>& objects, bool visible);
/// Shows the object at `index`, if there is one, and hides the others.
void showOnly(const std::vector<Ref<SceneObject>>& objects, int index);
void showFirst(const std::vector<Ref<SceneObject>>& objects, int count);

inline void toggle(Ref<SceneObject> object) {
    if (object) object->setActive(!object->isActive());
}

}  // namespace engine
