/*
 * Chooses at compile time how a field of type T is read and copied. Value and its specialisations
 * call one another for the types inside, so a vector of optionals needs no code of its own.
 * kValueType wraps the pair in functions on void pointers, the form that registered fields and
 * method parameters use. Registered structs lead back to TypeInfo, whose fields hold such wrappers
 * in turn.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/reflect/TypeInfo.h"

// Reading and copying of every type a field can have: those below, enums and structs with a REGISTER block, and any
// class with `void read(const Node&, const ReadContext&)`. Such a class is copied by assignment, unless it holds
// references and so has `void copyFrom(const T&, const CopyMap&)`.
namespace engine {

// The non-const references keep conversions out: an enum or a double does not bind to int& or
// float&, so it is not plain.
void readPlain(bool& value, const Node& node);
void readPlain(int& value, const Node& node);
void readPlain(float& value, const Node& node);
void readPlain(std::string& value, const Node& node);
void readPlain(Vec2& value, const Node& node);
void readPlain(Vec3& value, const Node& node);
void readPlain(Vec4& value, const Node& node);
void readPlain(Quat& value, const Node& node);
void readPlain(Color& value, const Node& node);
void readPlain(Curve& value, const Node& node);

/// The object or component that the path in `node` names; `accepts` tells the ones of the wanted type.
Tracked* readReference(const Node& node, const ReadContext& context, const std::type_info& wanted,
                       bool (*accepts)(Tracked&));
/// The same for a list of paths, where "Parent/*" stands for all of an object's children.
std::vector<Tracked*> readReferences(const Node& node, const ReadContext& context, const std::type_info& wanted,
                                     bool (*accepts)(Tracked&));

template <class T>
struct Value {
    static constexpr bool kIsPlain = requires(T & value, const Node& node) { readPlain(value, node); };
    static constexpr bool kReadsItself = requires(T & value, const Node& node, const ReadContext& context) {
        value.read(node, context);
    };

    static void read(T& value, const Node& node, const ReadContext& context) {
        if constexpr (kIsPlain) {
            readPlain(value, node);
        } else if constexpr (kReadsItself) {
            value.read(node, context);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(TypeInfo::of(typeid(T)).readEnumerator(node));
        } else {
            // Catches types such as double or unsigned while compiling; TypeInfo::of would find
            // them missing only at run time.
            static_assert(std::is_class_v<T>, "a number in scene data is an int or a float");
            TypeInfo::of(typeid(T)).read(&value, node, context);
        }
    }

    static void copy(T& to, const T& from, const CopyMap& copies) {
        // Comes first because a class with copyFrom may also read itself, and plain assignment
        // would leave its references pointing into the original.
        if constexpr (requires { to.copyFrom(from, copies); }) {
            to.copyFrom(from, copies);
        } else if constexpr (kIsPlain || kReadsItself || std::is_enum_v<T>) {
            to = from;
        } else {
            TypeInfo::of(typeid(T)).copy(&to, &from, copies);
        }
    }
};

template <class T>
struct Value<Ref<T>> {
    // Handed on as a function pointer, so that the search for a target needs no knowledge of T.
    static bool accepts(Tracked& target) { return dynamic_cast<T*>(&target) != nullptr; }
    static Ref<T> to(Tracked* target) { return target ? Ref<T>(dynamic_cast<T*>(target), target->handle()) : nullptr; }

    static void read(Ref<T>& value, const Node& node, const ReadContext& context) {
        value = to(readReference(node, context, typeid(T), accepts));
    }
    static void copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) { to = copies(from); }
};

template <class T>
struct Value<std::vector<T>> {
    template <class Target>
    static void readItems(std::vector<Ref<Target>>& list, const Node& node, const ReadContext& context) {
        for (Tracked* target : readReferences(node, context, typeid(Target), Value<T>::accepts)) {
            list.push_back(Value<T>::to(target));
        }
    }

    template <class List>
    static void readItems(List& list, const Node& node, const ReadContext& context) {
        for (const Node& entry : node.list()) {
            // Read on its own and then moved in, as an element of std::vector<bool> cannot be
            // bound to a bool&.
            T item{};
            Value<T>::read(item, entry, context);
            list.push_back(std::move(item));
        }
    }

    static void read(std::vector<T>& list, const Node& node, const ReadContext& context) {
        // The data replaces a default list instead of adding to it.
        list.clear();
        readItems(list, node, context);
    }

    static void copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& original : from) {
            T item{};
            Value<T>::copy(item, original, copies);
            to.push_back(std::move(item));
        }
    }
};

template <class T>
struct Value<std::optional<T>> {
    static void read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value.reset();
        // Null means no value. Anything else starts from T{}, not from a default that the field
        // had.
        if (!node.isNull()) Value<T>::read(value.emplace(T{}), node, context);
    }

    static void copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) Value<T>::copy(to.emplace(T{}), *from, copies);
    }
};

template <class T, class Order>
struct Value<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void read(Map& map, const Node& node, const ReadContext& context) {
        map.clear();
        // map[entry.key] makes the value first, so a nested struct keeps its defaults for fields
        // that are not named.
        for (const Node& entry : node.entries()) Value<T>::read(map[entry.key], entry, context);
    }

    static void copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, original] : from) Value<T>::copy(to[key], original, copies);
    }
};

// The default context has no self, so a reference inside T throws unless it is null.
template <class T>
T readValue(const Node& node, const ReadContext& context = {}) {
    T value{};
    Value<T>::read(value, node, context);
    return value;
}

// The pointers passed in must lead to exactly a T, since the casts check nothing.
template <class T>
inline constexpr ValueType kValueType{&typeid(T),
                                      [](void* value, const Node& node, const ReadContext& context) {
                                          Value<T>::read(*static_cast<T*>(value), node, context);
                                      },
                                      [](void* to, const void* from, const CopyMap& copies) {
                                          Value<T>::copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
                                      }};

}  // namespace engine
