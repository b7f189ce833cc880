/*
 * Expands scene, template and list nodes into trees of ObjectPlan. planObject starts from the plan
 * of the template that "use" names, or from an empty one, and applies the node's own keys over it
 * in their order, so what is nearer to the scene wins. planUse fills the parameters into a
 * template's definition and hands it back to planObject, while planChildren does the same for each
 * round of an "each". The public functions close the tree once at the end, when no more parameters
 * can come.
 */
#include "engine/scene/loading/ObjectPlan.h"

#include <array>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Blame.h"
#include "engine/scene/loading/Parameters.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kProperties{"name", "position", "rotation", "scale",
                                                      "tag",  "layer",    "active"};
constexpr std::array<std::string_view, 4> kDirectives{"use", "with", "each", "params"};
constexpr std::string_view kTemplates = "templates";
constexpr std::string_view kRequired = "required";
constexpr std::string_view kRemove = "remove";
// Counts templates within templates, not plain children. From depth 0 to 64 a use is accepted; at
// 65 it fails, which ends a template that leads back to itself.
constexpr int kDeepestNesting = 64;

ObjectPlan planObject(const Node& node, int depth);

void planChildren(const Node& list, ObjectPlan& parent, int depth) {
    for (const Node& entry : list.list()) {
        const Node* each = entry.find("each");
        if (!each) {
            parent.children.push_back(planObject(entry, depth));
            continue;
        }
        Node body = entry;
        // If "each" stayed in the body, substitute would hide this round's item, index and number
        // from it, as it does for an inner repetition.
        std::erase_if(body.items, [](const Node& item) { return item.key == "each"; });
        for (const Parameters& round : repetitions(*each))
            parent.children.push_back(planObject(substitute(body, round), depth));
    }
}

Node& entryOf(Node& map, std::string_view key, const Node& place) {
    // The reference points into a vector and holds only until the next entry is added to the same
    // map.
    if (Node* existing = map.find(key)) return *existing;
    return map.items.emplace_back(Node{.key = std::string(key), .file = place.file, .line = place.line});
}

void append(Node& list, const Node& more) {
    if (!list.isList() && !list.isNull()) more.fail(fmt::format("'{}' is no list to append to", list.key));
    list.kind = Node::Kind::List;
    list.items.insert(list.items.end(), more.list().begin(), more.list().end());
}

// Maps are merged key by key; anything else replaces what was there. Over {a: 1, tags: [x]}, the
// change {a: 2, tags+: [y]} gives {a: 2, tags: [x, y]}. A map that replaces a scalar or list
// starts out empty and goes through the loop too, so that its "+" keys are still understood.
void merge(Node& base, const Node& change) {
    const std::string key = base.key;
    if (!change.isMap() || !base.isMap()) {
        base = change.isMap() ? Node{.kind = Node::Kind::Map, .file = change.file, .line = change.line} : change;
        // The change may carry another key: for "arm/position" the base entry is called "position"
        // and must stay so.
        base.key = key;
    }
    if (!change.isMap()) return;
    for (const Node& entry : change.items) {
        if (entry.key.ends_with('+')) {
            append(entryOf(base, entry.key.substr(0, entry.key.size() - 1), entry), entry);
        } else {
            merge(entryOf(base, entry.key, entry), entry);
        }
    }
}

void applyComponent(ObjectPlan& plan, std::string_view type, const Node& fields) {
    if (fields.scalar != kRemove) {
        Node& component = entryOf(plan.components, type, fields);
        // A component named without fields is added, or kept as it is. Merging the null would wipe
        // the fields that a template gave it.
        if (!fields.isNull()) merge(component, fields);
    } else if (std::erase_if(plan.components.items, [type](const Node& item) { return item.key == type; }) == 0) {
        fields.fail(fmt::format("'{}' has no {} to remove", plan.name(), type));
    }
}

void applyKey(ObjectPlan& plan, std::string_view key, const Node& value, int depth) {
    // A path goes down one child per slash: "arm/hand/tag" finds "arm" and applies "hand/tag" to
    // it. The first child of that name is taken, and it must exist by the time the key is reached.
    if (const std::size_t slash = key.find('/'); slash != std::string_view::npos) {
        const auto child = std::ranges::find(plan.children, key.substr(0, slash), &ObjectPlan::name);
        if (child == plan.children.end())
            value.fail(fmt::format("'{}' has no child '{}'", plan.name(), key.substr(0, slash)));
        applyKey(*child, key.substr(slash + 1), value, depth);
    } else if (key == "children") {
        // Adds to the children that came from the template; it does not replace them.
        planChildren(value, plan, depth);
    } else if (contains(kProperties, key)) {
        merge(entryOf(plan.properties, key, value), value);
    } else {
        applyComponent(plan, key, value);
    }
}

Parameters parametersOf(const Node& definition, const Node& use, const Node* given) {
    static const Node kNone;
    const Node& declared = definition.find("params") ? *definition.find("params") : kNone;
    for (const Node& entry : (given ? *given : kNone).entries()) {
        if (!declared.find(entry.key)) entry.fail(fmt::format("{} has no parameter '{}'", use.text(), entry.key));
    }
    Parameters parameters;
    for (const Node& entry : declared.entries()) {
        const Node* value = given ? given->find(entry.key) : nullptr;
        if (!value && entry.scalar == kRequired)
            use.fail(fmt::format("{} needs the parameter '{}'", use.text(), entry.key));
        // A default can mention parameters declared before it: with size: 2 and width: $size,
        // giving size 5 makes width 5 as well. Given values are taken as they are.
        Node resolved = value ? *value : substitute(entry, parameters);
        parameters[entry.key] = std::move(resolved);
    }
    return parameters;
}

ObjectPlan planUse(const Node& use, const Node* given, int depth) {
    if (depth > kDeepestNesting) use.fail(fmt::format("{} contains itself", use.text()));
    const Node* definition = nullptr;
    blame(use, [&] { definition = &assetNode(kTemplates, use.text()); });
    ObjectPlan plan = planObject(substitute(*definition, parametersOf(*definition, use, given)), depth + 1);
    // Added after the inner plan is done, so if the root of A uses B, the file of B comes before
    // that of A.
    plan.templateFiles.push_back(definition->file.get());
    return plan;
}

ObjectPlan planObject(const Node& node, int depth) {
    const Node* use = node.find("use");
    if (!use && node.find("with")) node.fail("'with' needs a 'use'");
    ObjectPlan plan = use ? planUse(*use, node.find("with"), depth) : ObjectPlan();
    for (const Node& entry : node.entries()) {
        if (!contains(kDirectives, entry.key)) applyKey(plan, entry.key, entry, depth);
    }
    return plan;
}

// Must run once per tree: it turns "$$x" into "$x", which a second run would reject as an unfilled
// parameter.
void close(ObjectPlan& plan) {
    closeParameters(plan.properties);
    closeParameters(plan.components);
    for (ObjectPlan& child : plan.children) close(child);
}

}  // namespace

std::string_view ObjectPlan::name() const {
    const Node* given = properties.find("name");
    return given ? std::string_view(given->text()) : "Object";
}

ObjectPlan planObjects(const Node& list) {
    ObjectPlan plan;
    planChildren(list, plan, 0);
    close(plan);
    return plan;
}

ObjectPlan planScene(const std::string& name) {
    return planObjects(assetNode("scenes", name));
}

ObjectPlan planTemplate(const std::string& name) {
    // The name is made into a "use" node without a "with", so a template that has a required
    // parameter fails here. hasRequiredParameters tells beforehand.
    ObjectPlan plan = planUse(assetNode(kTemplates, name).withText(name), nullptr, 0);
    close(plan);
    return plan;
}

bool hasRequiredParameters(const std::string& templateName) {
    const Node* declared = assetNode(kTemplates, templateName).find("params");
    return declared && std::ranges::find(declared->items, kRequired, &Node::scalar) != declared->items.end();
}

}  // namespace engine
