/*
 * Implements the tree of named objects. Structural edits go through Hierarchy, and changes of
 * parent or activity are then handed to Lifecycle, which brings the components into line.
 * Destroying only marks an object, so it can stay in the tree as doomed for a while, and several
 * methods here check for that.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Searches depth first and returns the first match. An inactive or doomed object hides everything
// below it, unlike in SceneObject::find().
Ref<SceneObject> findActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->isActive() || object->isDoomed()) continue;
        if (object->name == name) return object;
        if (const Ref<SceneObject> found = findActive(object->children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    SceneObject* object = &service<Hierarchy>().createDormant(std::move(name), parent);
    service<Lifecycle>().wake({&object, 1});
    return *object;
}

void SceneObject::destroy() {
    service<Lifecycle>().markForDestruction(*this);
}

void SceneObject::destroyAfter(float gameSeconds) {
    service<DelayedCalls>().add(*this, {gameSeconds, [this] { destroy(); }});
}

void SceneObject::makePersistent() {
    // Detached first, because unloading destroys whole trees by the scene of their root, and a
    // child would go with its root.
    if (parent_) setParent(nullptr);
    scene_ = Hierarchy::kPersistent;
}

void SceneObject::setActive(bool active) {
    if (std::exchange(active_, active) != active) service<Lifecycle>().refresh(*this);
}

SceneObject& SceneObject::root() {
    return parent_ ? parent_->root() : *this;
}

void SceneObject::setParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // Setting the same parent again changes nothing, so the object keeps its place among its
    // siblings.
    if (parent.get() == parent_) return;
    if (parent && parent->isInside(*this)) fatal("{} cannot move below itself", path());
    // A doomed object must stay where its destruction will find it.
    if (isDoomed()) return;
    service<Hierarchy>().move(*this, parent.get(), keepWorldPose);
    // An object moved below a doomed parent is doomed as well, before its activity is worked out
    // anew.
    if (parent && parent->isDoomed()) destroy();
    service<Lifecycle>().refresh(*this);
}

SceneObject& SceneObject::child(int index) const {
    if (!hasIndex(children_, index)) fatal("{} has no child {}", path(), index);
    return *children_[index];
}

int SceneObject::siblingIndex() const {
    return indexOf(service<Hierarchy>().siblingsOf(*this), this);
}

void SceneObject::setSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = service<Hierarchy>().siblingsOf(*this);
    std::erase(siblings, this);
    // The clamp uses the count after the removal, so the largest index means the end. Moving a to
    // 9 in [a, b, c, d] leaves three siblings, clamps to 3 and gives [b, c, d, a].
    siblings.insert(siblings.begin() + std::clamp(index, 0, countOf(siblings)), this);
}

// Takes one name per call: "Body/Model" looks for a child "Body", then for "Model" below it. Only
// the first child of a matching name is followed, so a second "Body" is not tried.
Ref<SceneObject> SceneObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
    if (found == children_.end()) return nullptr;
    return slash == std::string_view::npos ? Ref(**found) : (*found)->find(path.substr(slash + 1));
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::string SceneObject::path() const {
    return (parent_ ? parent_->path() : "") + "/" + name;
}

Component& SceneObject::add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before the calls below, since refreshing may run the component's own code, which can ask
    // for its object.
    added.object_ = this;
    if (isDoomed()) added.destroyComponent();
    if (activeInHierarchy_) service<Lifecycle>().refresh(added);
    return added;
}

const std::vector<SceneObject*>& rootObjects() {
    return service<Hierarchy>().roots();
}

Ref<SceneObject> findObject(std::string_view name) {
    return findActive(rootObjects(), name);
}

void showAll(const std::vector<Ref<SceneObject>>& objects, bool visible) {
    for (const Ref<SceneObject>& object : objects) show(object, visible);
}

// An index outside the list, such as -1, hides all the objects.
void showOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int i = 0; i < countOf(objects); ++i) show(objects[i], i == index);
}

void showFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    for (int i = 0; i < countOf(objects); ++i) show(objects[i], i < count);
}

}  // namespace engine
