#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ValueType.h"

namespace engine {

class Component;

/// What a method called by name gave back.
struct CallResult {
    enum class Kind { None, Flag, Whole, Decimal, Text };

    bool flag = false;
    int whole = 0;
    float decimal = 0;
    std::string text;
};

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    void* (*locate)(void* object);
};

/// Says what the whole numbers in a method's argument stand for, so that a check at load can find the methods
/// that take, say, a page. Marks are told apart by their address.
struct ArgumentMark {
    std::string_view name;
};

struct MethodInfo {
    std::string_view name;
    CallResult::Kind result;
    /// The type of its one parameter, if it has one, and a way to make a value of that type.
    const ValueType* parameter;
    std::shared_ptr<void> (*makeArgument)();
    CallResult (*invoke)(Component& target, const void* argument);
    const ArgumentMark* mark = nullptr;
};

/// What a `REGISTER` block says of a component, a record, a plain struct or an enum.
struct TypeInfo {
    std::string_view name;
    const std::type_info* id = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::pair<std::string_view, int>> enumerators;

    const std::type_info* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    /// Set for the components that scene data can place.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*matches)(const Component& component) = nullptr;

    /// Looks in the bases too.
    const MethodInfo* findMethod(std::string_view methodName) const;
    /// Sets the fields that the map `node` names. `object` points at an instance of exactly this type.
    void read(void* object, const Node& node, const ReadContext& context) const;
    void copy(void* to, const void* from, const CopyMap& copies) const;
    int readEnumerator(const Node& node) const;
    /// Fatal for a method that this type has not registered yet.
    void markArgument(std::string_view methodName, const ArgumentMark& mark);

    static TypeInfo& add(std::string_view name, const std::type_info& id);
    static const TypeInfo* findComponent(std::string_view name);
    /// Fatal for a type that was never registered.
    static const TypeInfo& of(const std::type_info& id);
};

}  // namespace engine
