/*
 * Makes dormant objects from plans in separate passes. The Builder first creates the objects and
 * components of all plans, then reads the fields, then lets the components check their data.
 * Reading waits for the whole tree because a field may refer to an object that is made later. If a
 * pass throws DataError, buildDormant erases the roots and passes the error on.
 */
#include "engine/scene/loading/Builder.h"

#include "engine/base/Log.h"
#include "engine/reflect/Blame.h"
#include "engine/reflect/References.h"
#include "engine/reflect/Values.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// A name is passed over here, since createDormant has been given it already.
void setProperty(SceneObject& object, const Node& property) {
    if (property.key == "position") object.setLocalPosition(readValue<Vec3>(property));
    if (property.key == "rotation") object.setLocalRotation(readValue<Quat>(property));
    if (property.key == "scale") object.setLocalScale(readValue<Vec3>(property));
    if (property.key == "tag") object.tag = property.text();
    if (property.key == "layer") object.layer = readLayer(property);
    if (property.key == "active") object.setActive(property.flag());
}

class Builder {
public:
    std::vector<SceneObject*> roots;

    void addRoot(const ObjectPlan& plan, SceneObject* parent) {
        // Entered in roots before it is filled, so that a failure inside fill still finds it for
        // erasing.
        roots.push_back(&service<Hierarchy>().createDormant(std::string(plan.name()), parent));
        fill(*roots.back(), plan);
    }

    void readFields(Surroundings surroundings) const {
        for (const auto& [component, type, fields] : parts_) {
            const ReadContext context{&component.object(), &templateRoots_, surroundings == Surroundings::Absent};
            // The cast to void* gives the address of the whole derived object, which may differ
            // from that of its Component part.
            type.read(dynamic_cast<void*>(&component), fields, context);
        }
    }

    void check() const {
        for (const Part& part : parts_) blame(part.fields, [&part] { part.component.checkData(); });
    }

private:
    // Refers into the plans, which must stay in place until the passes are done.
    struct Part {
        Component& component;
        const TypeInfo& type;
        const Node& fields;
    };

    void fill(SceneObject& object, const ObjectPlan& plan) {
        // One object can be the root of several templates, when the root of one uses another;
        // hence the multimap.
        for (const std::string* file : plan.templateFiles) templateRoots_.emplace(&object, file);
        for (const Node& property : plan.properties.items) setProperty(object, property);
        for (const Node& fields : plan.components.items) {
            const TypeInfo& type = componentTypeNamed(fields.key, fields);
            if (!type.create) fields.fail(fmt::format("{} is only a base for other components", type.name));
            parts_.push_back({object.add(type.create()), type, fields});
        }
        for (const ObjectPlan& child : plan.children) {
            fill(service<Hierarchy>().createDormant(std::string(child.name()), &object), child);
        }
    }

    std::vector<Part> parts_;
    std::unordered_multimap<const SceneObject*, const std::string*> templateRoots_;
};

}  // namespace

std::vector<SceneObject*> buildDormant(std::span<const ObjectPlan> plans, SceneObject* parent,
                                       Surroundings surroundings) {
    Builder builder;
    try {
        for (const ObjectPlan& plan : plans) builder.addRoot(plan, parent);
        builder.readFields(surroundings);
        // Without surroundings, references to the outside may be unresolved, and a component's
        // check could reject the template for that alone.
        if (surroundings == Surroundings::Present) builder.check();
    } catch (const DataError&) {
        for (SceneObject* root : builder.roots) service<Hierarchy>().erase(*root);
        throw;
    }
    return builder.roots;
}

}  // namespace engine
