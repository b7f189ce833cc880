/*
 * Turns paths written in scene data into pointers to objects and components. readReference cuts a
 * text into an object path and an optional component name, resolvePath walks the path step by step
 * from context.self, and the accepts callback checks the result against the wanted type.
 * readReferences does this for lists and adds the wildcard for children. A dead end throws with
 * the node's place, except where allowsMissing lets a null through.
 */
#include "engine/reflect/References.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Values.h"
#include "engine/scene/Hierarchy.h"

namespace engine {
namespace {

// Searches depth first, an object before its children. A doomed object hides all that is below it,
// and `searched` cuts out a subtree that an earlier call has covered.
SceneObject* findBelow(SceneObject& object, std::string_view name, const SceneObject* searched) {
    if (&object == searched || object.isDoomed()) return nullptr;
    if (object.name == name) return &object;
    for (SceneObject* child : object.children()) {
        if (SceneObject* found = findBelow(*child, name, searched)) return found;
    }
    return nullptr;
}

/// The scene of `self` comes before the other scenes and the persistent objects.
template <class Finder>
SceneObject* findFromRoots(SceneObject& self, Finder finder) {
    for (const bool ownScene : {true, false}) {
        for (SceneObject* root : rootObjects()) {
            if (root->isDoomed() || (Hierarchy::sceneOf(*root) == Hierarchy::sceneOf(self)) != ownScene) continue;
            if (SceneObject* found = finder(*root)) return found;
        }
    }
    return nullptr;
}

SceneObject* findNearest(SceneObject& self, std::string_view name) {
    const SceneObject* searched = nullptr;
    // Widens the search by one parent each round: from C under B under A it looks through C, then
    // B without C, then A without B. The roots come last, again without A.
    for (SceneObject* scope = &self; scope; searched = scope, scope = scope->parent().get()) {
        if (SceneObject* found = findBelow(*scope, name, searched)) return found;
    }
    return findFromRoots(self, [&](SceneObject& root) { return findBelow(root, name, searched); });
}

SceneObject* findRoot(SceneObject& self, std::string_view name) {
    return findFromRoots(self, [&](SceneObject& root) { return root.name == name ? &root : nullptr; });
}

SceneObject& findTemplateRoot(const Node& node, const ReadContext& context) {
    // Climbs from the object that holds the value, not from where the path has got to.
    for (SceneObject* scope = context.self; scope && context.templateRoots; scope = scope->parent().get()) {
        for (auto [entry, end] = context.templateRoots->equal_range(scope); entry != end; ++entry) {
            // Files are compared by the address of the name, so the node must share the very
            // string that templateRoots points at.
            if (entry->second == node.file.get()) return *scope;
        }
    }
    node.fail("'^' is only for paths written in a template");
}

SceneObject* follow(SceneObject& from, std::string_view step, const Node& node, const ReadContext& context) {
    if (step == ".") return &from;
    if (step == "..") return from.parent().get();
    if (step == "^") return &findTemplateRoot(node, context);
    if (step.starts_with('~')) return findNearest(from, step.substr(1));
    return from.find(step).get();
}

Tracked& acceptedPartOf(SceneObject& object, const Node& node, const std::type_info& wanted,
                        bool (*accepts)(Tracked&)) {
    if (accepts(object)) return object;
    for (const auto& component : object.components()) {
        if (accepts(*component)) return *component;
    }
    node.fail(fmt::format("{} has no {}", object.path(), readableName(wanted)));
}

}  // namespace

SceneObject* resolvePath(std::string_view path, const Node& node, const ReadContext& context) {
    if (!context.self) node.fail("only a component can refer to an object");
    const bool isAbsolute = path.starts_with('/');
    const std::vector<std::string> steps = split(path.substr(isAbsolute ? 1 : 0), '/');
    SceneObject* current = context.self;
    for (const std::string& step : steps) {
        // Comparing addresses tells the first step from a later one with the same name. A path
        // that has climbed past a top object also goes on among the roots: from a root, "../Lamp"
        // looks for a root named Lamp.
        const bool atTop = (isAbsolute && &step == steps.data()) || (!current && step != "..");
        current = atTop ? findRoot(*context.self, step) : current ? follow(*current, step, node, context) : nullptr;
        // One step above a top object is the scene itself, from which a path may go on to a sibling.
        if (current || (step == ".." && &step != &steps.back())) continue;
        // Only ways out of the template may be missing: a root name, a step above the top, or a
        // path that starts with '~'. A misspelled child in any other path still throws.
        if (context.allowsMissing && (atTop || step == ".." || path.starts_with('~'))) return nullptr;
        node.fail(fmt::format("'{}' leads nowhere from {}: there is no '{}'", path, context.self->path(), step));
    }
    return current;
}

const TypeInfo& componentTypeNamed(std::string_view name, const Node& node) {
    const TypeInfo* type = TypeInfo::findComponent(name);
    if (!type) node.fail(fmt::format("there is no component named '{}'", name));
    return *type;
}

Component& componentOn(const SceneObject& object, const TypeInfo& type, const Node& node) {
    for (const auto& component : object.components()) {
        // The type must have matches set, as those from componentTypeNamed do. Derived components
        // match too, and the first in order wins.
        if (type.matches(*component)) return *component;
    }
    node.fail(fmt::format("{} has no {}", object.path(), type.name));
}

Tracked* readReference(const Node& node, const ReadContext& context, const std::type_info& wanted,
                       bool (*accepts)(Tracked&)) {
    if (node.isNull()) return nullptr;
    const std::string_view text = node.text();
    // "Door/Hinge:Lamp" gives the object path "Door/Hinge" and the component Lamp. Without a
    // colon, npos makes substr take the whole text.
    const std::size_t colon = text.rfind(':');
    SceneObject* object = resolvePath(text.substr(0, colon), node, context);
    if (!object) return nullptr;
    if (colon == std::string_view::npos) return &acceptedPartOf(*object, node, wanted, accepts);

    Component& named = componentOn(*object, componentTypeNamed(text.substr(colon + 1), node), node);
    if (!accepts(named)) node.fail(fmt::format("'{}' is no {}", text, readableName(wanted)));
    return &named;
}

std::vector<Tracked*> readReferences(const Node& node, const ReadContext& context, const std::type_info& wanted,
                                     bool (*accepts)(Tracked&)) {
    constexpr std::string_view kAllChildren = "/*";
    std::vector<Tracked*> targets;
    for (const Node& entry : node.isScalar() ? std::span(&node, 1) : std::span(node.list())) {
        const std::string_view path = entry.isNull() ? std::string_view() : entry.text();
        if (!path.ends_with(kAllChildren)) {
            // A null entry arrives here too and adds a null target, so it still takes up a place
            // in the list.
            targets.push_back(readReference(entry, context, wanted, accepts));
        } else if (SceneObject* parent =
                       resolvePath(path.substr(0, path.size() - kAllChildren.size()), entry, context)) {
            for (SceneObject* child : parent->children())
                targets.push_back(&acceptedPartOf(*child, entry, wanted, accepts));
        }
    }
    return targets;
}

}  // namespace engine
