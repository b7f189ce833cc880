/*
 * Keeps one registry of described types and uses it to read, copy and look things up by name. add
 * fills it, while of and findComponent search it. Work on fields and method lookup go on from a
 * type to its base through of, so a base must be registered as well.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Blame.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byId;
    // Points into byId, whose elements stay where they are when the table grows. Several types may
    // share a name, such as a record and a component.
    std::multimap<std::string_view, const TypeInfo*> byName;
};

Registry& registry() {
    // Built on first use, since REGISTER blocks call add during static initialisation, which has
    // no fixed order between source files.
    static Registry types;
    return types;
}

bool readField(const TypeInfo& type, void* object, const Node& entry, const ReadContext& context) {
    for (const FieldInfo& field : type.fields) {
        if (field.name != entry.key) continue;
        blame(entry, [&] { field.type->read(field.locate(object), entry, context); });
        return true;
    }
    // toBase shifts the pointer to the base part, where the base's own locate functions expect it.
    return type.base && readField(TypeInfo::of(*type.base), type.toBase(object), entry, context);
}

}  // namespace

Tracked* CopyMap::find(Handle original) const {
    const auto found = copies_.find(original.target());
    return found == copies_.end() ? nullptr : found->second;
}

void TypeInfo::markArgument(std::string_view methodName, const ArgumentMark& mark) {
    // Only this type's own methods are searched, not those of its bases.
    const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
    if (method == methods.end()) fatal("{} marks {} before it registers it", name, methodName);
    if (!method->parameter) fatal("{}.{} has no argument to mark", name, methodName);
    method->mark = &mark;
}

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName) return &method;
    }
    return base ? of(*base).findMethod(methodName) : nullptr;
}

void TypeInfo::read(void* object, const Node& node, const ReadContext& context) const {
    // Fields that the data leaves out keep the values they had.
    for (const Node& entry : node.entries()) {
        if (!readField(*this, object, entry, context)) entry.fail(fmt::format("{} has no field '{}'", name, entry.key));
    }
}

void TypeInfo::copy(void* to, const void* from, const CopyMap& copies) const {
    // Locating a field only works out its address.
    void* source = const_cast<void*>(from);
    for (const FieldInfo& field : fields) field.type->copy(field.locate(to), field.locate(source), copies);
    if (base) of(*base).copy(toBase(to), toBase(source), copies);
}

int TypeInfo::readEnumerator(const Node& node) const {
    std::vector<std::string> choices;
    for (const auto& [label, value] : enumerators) {
        // A number is accepted if it belongs to an enumerator: with Right equal to 1, both "Right"
        // and "1" give 1. Text that is no number equals no value.
        if (label == node.text() || parseInt(node.text()) == value) return value;
        choices.emplace_back(label);
    }
    node.fail(fmt::format("'{}' is not one of {}", node.text(), join(choices, ", ")));
}

TypeInfo& TypeInfo::add(std::string_view name, const std::type_info& id) {
    const auto [entry, isNew] = registry().byId.try_emplace(id, TypeInfo{.name = name, .id = &id});
    if (!isNew) fatal("{} is registered twice", name);
    registry().byName.emplace(name, &entry->second);
    return entry->second;
}

const TypeInfo* TypeInfo::findComponent(std::string_view name) {
    const TypeInfo* found = nullptr;
    for (auto [entry, end] = registry().byName.equal_range(name); entry != end; ++entry) {
        // Types without matches, such as records and enums, do not count towards a clash.
        if (!entry->second->matches) continue;
        if (found) fatal("two components are named {}", name);
        found = entry->second;
    }
    return found;
}

const TypeInfo& TypeInfo::of(const std::type_info& id) {
    const auto found = registry().byId.find(id);
    if (found == registry().byId.end()) fatal("{} has no REGISTER block", readableName(id));
    return found->second;
}

}  // namespace engine
