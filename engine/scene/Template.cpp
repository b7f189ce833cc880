/*
 * Makes new objects from a template's plan or from an object that already exists. Both ways build
 * a dormant tree, give it its parent and pose, and wake it last, so component code first runs with
 * the copy in place. An existing object is copied in two passes, first the tree and then the
 * component fields.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/Builder.h"

namespace engine {
namespace {

SceneObject& placeAndWake(SceneObject* copy, const Placement& placement) {
    if (placement.position) copy->setPosition(*placement.position);
    if (placement.rotation) copy->setRotation(*placement.rotation);
    service<Lifecycle>().wake({&copy, 1});
    return *copy;
}

class Copier {
public:
    SceneObject& copyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = service<Hierarchy>().createDormant(original.name, parent);
        copyProperties(copy, original);
        copies_.add(original, copy);
        for (const auto& component : original.components()) {
            // Doomed components and children are left out, so the copy can be smaller than the
            // original.
            if (component->isDoomed()) continue;
            const Component& source = *component;
            Component& twin = copy.add(TypeInfo::of(typeid(source)).create());
            copies_.add(source, twin);
            components_.emplace_back(&source, &twin);
        }
        for (const SceneObject* child : original.children()) {
            if (!child->isDoomed()) copyTree(*child, &copy);
        }
        return copy;
    }

    // Must follow copyTree(): a field may refer to a part of the tree that is copied later, and
    // copies_ pairs originals with their twins completely only once the whole tree is built.
    void copyFields() const {
        for (const auto& [source, twin] : components_) {
            // Casting to void* yields the address of the complete object, which can differ from
            // the Component pointer under multiple inheritance. It matches the dynamic type that
            // typeid looks up.
            TypeInfo::of(typeid(*source)).copy(dynamic_cast<void*>(twin), dynamic_cast<const void*>(source), copies_);
        }
    }

private:
    static void copyProperties(SceneObject& copy, const SceneObject& original) {
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.setActive(original.isActive());
        copy.setLocalPosition(original.localPosition());
        copy.setLocalRotation(original.localRotation());
        copy.setLocalScale(original.localScale());
    }

    CopyMap copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace

std::shared_ptr<Template> Template::load(const std::string& name) {
    // Only the file's existence is checked here, so a wrong name fails at once, while the content
    // is read at the first use of plan().
    if (!std::filesystem::exists(assetPath(fmt::format("templates/{}.yaml", name)))) {
        throw DataError(fmt::format("there is no template named '{}'", name));
    }
    auto loaded = std::make_shared<Template>();
    loaded->name_ = name;
    return loaded;
}

const ObjectPlan& Template::plan() {
    // Kept after the first call, so further copies of the template do not read it again.
    if (!plan_) plan_ = std::make_shared<ObjectPlan>(planTemplate(name_));
    return *plan_;
}

SceneObject& instantiate(const Asset<Template>& original, const Placement& placement) {
    return placeAndWake(buildDormant({&original->plan(), 1}, placement.parent.get()).front(), placement);
}

SceneObject& instantiate(const SceneObject& original, const Placement& placement) {
    // Made at the top and moved afterwards, since the parent may lie inside the original.
    Copier copier;
    SceneObject& copy = copier.copyTree(original, nullptr);
    copier.copyFields();
    // The world pose is not kept, so the original's local pose now counts from the new parent. A
    // local position of (1, 0, 0) below an unrotated, unscaled parent at (5, 0, 0) ends up at (6,
    // 0, 0), unless the placement overrides it.
    copy.setParent(placement.parent, false);
    return placeAndWake(&copy, placement);
}

}  // namespace engine
