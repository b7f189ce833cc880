/*
 * Turns text from scene data into calls that can be made later, any number of times. Reading
 * splits the text, resolves the target, and settles on either a registered component method or one
 * of the two that objects have themselves. Unknown methods and unsuitable arguments are reported
 * then, at the place in the data. Invoking checks again that the target still exists and picks the
 * written argument or the caller's. A `CallList` runs its calls in the order of the data.
 */
#include "engine/reflect/Call.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Blame.h"
#include "engine/reflect/References.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr std::string_view kAnyObject = "any";
constexpr std::string_view kSetActive = "setActive";
constexpr std::string_view kDestroy = "destroy";

/// "path:Component.method(argument)" in pieces.
struct CallText {
    std::string_view path = ".";
    std::string_view component;
    std::string_view method;
    // Null when the brackets are empty or left out.
    Node argument;
};

// Nodes parsed from an argument count lines from its own start; this gives them, at every depth,
// the place of the call, so that later errors point into the data file.
void placeAt(Node& node, const Node& place) {
    node.file = place.file;
    node.line = place.line;
    for (Node& item : node.items) placeAt(item, place);
}

Node parseArgument(const Node& call, std::string_view text) {
    if (text.empty()) return {};
    // Only a list, a map or a quoted string is parsed as YAML. Plain text such as 90 or easeOut
    // becomes a scalar as it stands.
    if (text.find_first_of("[{\"'") != 0) return call.withText(std::string(text));
    Node argument = parseYaml(std::string(text), fmt::format("{}:{}: argument", *call.file, call.line));
    placeAt(argument, call);
    return argument;
}

// "../Door:Hinge.Open(90)" gives the path "../Door", the component "Hinge", the method "Open" and
// the argument 90. The pieces are views into the node's text, so they must not outlive it.
CallText parseCall(const Node& node) {
    CallText call;
    std::string_view text = node.text();
    // The argument is cut off first, so that a colon or dot inside it is not taken for a
    // separator.
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) node.fail(fmt::format("'{}' lacks its closing bracket", text));
        call.argument = parseArgument(node, trim(text.substr(open + 1, text.size() - open - 2)));
        text = text.substr(0, open);
    }
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        call.path = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.find('.');
    if (dot != std::string_view::npos) call.component = text.substr(0, dot);
    // Without a dot, `npos + 1` wraps round to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    return call;
}

// Looks among active components first, and takes an inactive one only if no active one fits.
Ref<Component> findAnywhere(const TypeInfo& type) {
    for (const Search search : {Search::Active, Search::All}) {
        for (const Ref<Component>& component : findComponents<Component>(search)) {
            if (!component->isDoomed() && type.matches(*component)) return component;
        }
    }
    return nullptr;
}

}  // namespace

void Call::read(const Node& node, const ReadContext& context, const std::type_info* supplied) {
    *this = {};
    const CallText text = parseCall(node);
    // "any" means a search only with a component to search for; otherwise it is an ordinary path.
    const bool isSearched = text.path == kAnyObject && !text.component.empty();
    if (!isSearched) object_ = resolvePath(text.path, node, context);
    if (text.component.empty()) return readObjectMethod(node, text.method, text.argument, supplied);

    const TypeInfo& type = componentTypeNamed(text.component, node);
    // A search happens when the call is made, so reading succeeds even while no such component
    // exists.
    if (isSearched) searchedType_ = &type;
    if (object_) component_ = componentOn(*object_, type, node);
    method_ = type.findMethod(text.method);
    if (!method_) node.fail(fmt::format("{} has no method '{}'", type.name, text.method));
    readArgument(node, text.argument, context, supplied);
}

void Call::readObjectMethod(const Node& node, std::string_view name, const Node& argument,
                            const std::type_info* supplied) {
    if (name != kSetActive && name != kDestroy) node.fail(fmt::format("an object has no method '{}'", name));
    // The view is kept, so it refers to the constants rather than to `name`, which belongs to the
    // node's text.
    objectMethod_ = name == kSetActive ? kSetActive : kDestroy;
    if (name == kDestroy || (argument.isNull() && supplied && *supplied == typeid(bool))) return;
    if (argument.isNull()) node.fail("setActive needs an argument");
    argument_ = std::make_shared<bool>(argument.flag());
}

void Call::readArgument(const Node& node, const Node& argument, const ReadContext& context,
                        const std::type_info* supplied) {
    if (!method_->parameter) {
        if (!argument.isNull()) node.fail(fmt::format("{} takes no argument", method_->name));
    } else if (!argument.isNull()) {
        argument_ = method_->makeArgument();
        blame(node, [&] { method_->parameter->read(argument_.get(), argument, context); });
    } else if (!supplied || *supplied != *method_->parameter->id) {
        node.fail(fmt::format("{} needs an argument", method_->name));
    }
}

void Call::copyFrom(const Call& original, const CopyMap& copies) {
    *this = original;
    object_ = copies(original.object_);
    // A searched call forgets what it had found, and the copy searches afresh.
    component_ = searchedType_ ? nullptr : copies(original.component_);
    if (!method_ || !argument_) return;
    // The copy gets an argument of its own, since references inside it may have to be mapped too.
    argument_ = method_->makeArgument();
    method_->parameter->copy(argument_.get(), original.argument_.get(), copies);
}

Ref<Component> Call::targetComponent() const {
    // What a search found is kept until it is doomed, then sought again. A call with a fixed
    // target stays without one.
    if (component_ && component_->isDoomed()) component_ = nullptr;
    if (!component_ && searchedType_) component_ = findAnywhere(*searchedType_);
    return component_;
}

bool Call::hasTarget() const {
    return method_ ? static_cast<bool>(targetComponent()) : object_ && !object_->isDoomed();
}

CallResult Call::invoke(const void* supplied) const {
    // Also refreshes `component_`, which is dereferenced below, so this check must come first.
    if (!hasTarget()) return {};
    // An argument written in the data wins over the one that the caller supplies.
    const void* argument = argument_ ? argument_.get() : supplied;
    const bool setsActive = objectMethod_ == kSetActive;
    if (!argument && (parameterType() || setsActive)) fatal("{} got no argument", methodName());
    if (method_) return method_->invoke(*component_, argument);
    if (setsActive) {
        object_->setActive(*static_cast<const bool*>(argument));
    } else {
        object_->destroy();
    }
    return {};
}

void CallList::read(const Node& node, const ReadContext& context, const std::type_info* supplied) {
    auto calls = std::make_shared<std::vector<Call>>();
    // A single call may be written without a list around it.
    for (const Node& entry : node.isScalar() ? std::span(&node, 1) : std::span(node.list())) {
        calls->emplace_back().read(entry, context, supplied);
    }
    // Replaced only once all entries are read, so an error midway leaves the former calls in
    // place.
    calls_ = std::move(calls);
}

void CallList::copyFrom(const CallList& original, const CopyMap& copies) {
    auto calls = std::make_shared<std::vector<Call>>();
    for (const Call& call : original.calls()) calls->emplace_back().copyFrom(call, copies);
    calls_ = std::move(calls);
}

void CallList::invoke(const void* supplied) const {
    // The copy keeps the calls alive when one of them replaces the list.
    if (const auto calls = calls_) {
        for (const Call& call : *calls) call.invoke(supplied);
    }
}

const std::vector<Call>& CallList::calls() const {
    // Stands in for a list that was never read, so that the returned reference is valid.
    static const std::vector<Call> kNone;
    return calls_ ? *calls_ : kNone;
}

}  // namespace engine
