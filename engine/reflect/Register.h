/*
 * Turns REGISTER blocks into code that fills TypeInfo entries while static objects are
 * initialised. A block becomes the body of a static describe function, and a constant beside it
 * calls add for the type and passes the entry to that body. There the other macros add fields,
 * methods, marks and enumerators to the entry, which the block sees as `type`. Methods are stored
 * as plain pointers to instances of invoke, with the argument's type erased.
 */
#pragma once

#include "engine/reflect/Values.h"
#include "engine/scene/Component.h"

// A type tells scene data about itself once, in its .cpp file and its own namespace:
//
//     REGISTER(Door) {
//         BASE(Hinge);                 // only when a base has fields or methods of its own
//         FIELDS(speed, creak, lamp);
//         METHODS(Open, Close);        // at most one parameter; one that returns a Routine is started
//         MARK_ARGUMENTS(kAngle, Open);  // what the whole numbers of their arguments stand for
//     }
//     REGISTER_ENUM(Door::Side, Left, Right);

namespace engine::reflect {

// Must stay in step with the branches of invoke, since the kind tells which member of CallResult
// was set. Types match exactly: a double or a Routine gives None.
template <class Result>
constexpr CallResult::Kind resultKind() {
    if (std::is_same_v<Result, bool>) return CallResult::Kind::Flag;
    if (std::is_same_v<Result, int>) return CallResult::Kind::Whole;
    if (std::is_same_v<Result, float>) return CallResult::Kind::Decimal;
    if (std::is_same_v<Result, std::string>) return CallResult::Kind::Text;
    return CallResult::Kind::None;
}

template <class T, auto method, class Result, class... Parameter>
CallResult invoke(Component& target, [[maybe_unused]] const void* argument) {
    // With no parameter the pack is empty and `argument` is not touched, so it may be null.
    // Otherwise it must point at a value of exactly the decayed type.
    const auto call = [&] { return (static_cast<T&>(target).*method)(*static_cast<const Parameter*>(argument)...); };
    CallResult result;
    if constexpr (std::is_same_v<Result, bool>) {
        result.flag = call();
    } else if constexpr (std::is_same_v<Result, int>) {
        result.whole = call();
    } else if constexpr (std::is_same_v<Result, float>) {
        result.decimal = call();
    } else if constexpr (std::is_same_v<Result, std::string>) {
        result.text = call();
    } else if constexpr (std::is_same_v<Result, Routine>) {
        target.startRoutine(call());
    } else {
        call();
    }
    return result;
}

template <class T>
std::shared_ptr<void> makeArgument() {
    // The pointer remembers how to destroy a T though its type is erased. The value starts out as
    // T(), so an int is 0.
    return std::make_shared<T>();
}

template <class T, auto method, class Result, class... Parameter>
MethodInfo describe(std::string_view name) {
    static_assert(sizeof...(Parameter) <= 1, "scene data can pass one argument at most");
    // For a method without a parameter the fold below does nothing, and parameter and makeArgument
    // stay null.
    MethodInfo info{name, resultKind<Result>(), nullptr, nullptr, invoke<T, method, Result, Parameter...>};
    ((info.parameter = &kValueType<Parameter>, info.makeArgument = makeArgument<Parameter>), ...);
    return info;
}

template <class T, auto method, class Result, class Class, class... Parameter>
MethodInfo describe(std::string_view name, Result (Class::*)(Parameter...)) {
    return describe<T, method, std::decay_t<Result>, std::decay_t<Parameter>...>(name);
}

template <class T, auto method, class Result, class Class, class... Parameter>
MethodInfo describe(std::string_view name, Result (Class::*)(Parameter...) const) {
    return describe<T, method, std::decay_t<Result>, std::decay_t<Parameter>...>(name);
}

template <class T, class Base>
void setBase(TypeInfo& type) {
    type.base = &typeid(Base);
    // Casting by way of T lets the compiler shift the address when Base does not lie at the start
    // of T.
    type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
}

template <class T>
TypeInfo& add(std::string_view name) {
    TypeInfo& type = TypeInfo::add(name, typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        // Component is the default base; a BASE in the block runs later and replaces it.
        setBase<T, Component>(type);
        type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        // An abstract component can be found by name but gets no create.
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    return type;
}

}  // namespace engine::reflect

// clang-format off
#define REFLECT_JOIN_(a, b) a##b
// The extra level expands __COUNTER__ before the tokens are pasted.
#define REFLECT_JOIN(a, b) REFLECT_JOIN_(a, b)
#define REFLECT_PARENS ()
#define REFLECT_SCAN4(...) REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(__VA_ARGS__))))
#define REFLECT_SCAN16(...) REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(__VA_ARGS__))))
#define REFLECT_SCAN1(...) __VA_ARGS__
// Handles one name and leaves REFLECT_AGAIN for the next scan to pick up, as a macro cannot expand
// inside itself. The number of nested scans thus limits the length of a list. FIELDS(a, b) gives
// the push for a, a semicolon, then the push for b.
#define REFLECT_NEXT(macro, first, ...) macro(first) __VA_OPT__(; REFLECT_AGAIN REFLECT_PARENS(macro, __VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_NEXT
#define REFLECT_EACH(macro, ...) REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_NEXT(macro, __VA_ARGS__)))

#define REFLECT_FIELD(name) type.fields.push_back({#name, &::engine::kValueType<decltype(Self::name)>, \
    [](void* object) -> void* { return &static_cast<Self*>(object)->name; }})
// The method is passed twice: as a template argument to build the function pointer, and as a value
// to deduce the result and parameter types.
#define REFLECT_METHOD(name) type.methods.push_back(::engine::reflect::describe<Self, &Self::name>(#name, &Self::name))
#define REFLECT_MARK(name) type.markArgument(#name, reflectMark)
#define REFLECT_ENUMERATOR(name) type.enumerators.emplace_back(#name, static_cast<int>(Self::name))

#define REFLECT_BLOCK(Type, Block) \
    namespace { \
    struct Block { \
        using Self = Type; \
        static void describe(::engine::TypeInfo& type); \
    }; \
    const bool REFLECT_JOIN(Block, Done) = (Block::describe(::engine::reflect::add<Type>(#Type)), true); \
    } \
    void Block::describe([[maybe_unused]] ::engine::TypeInfo& type)

#define REGISTER(Type) REFLECT_BLOCK(Type, REFLECT_JOIN(Registration, __COUNTER__))
#define REGISTER_ENUM(Type, ...) REGISTER(Type) { REFLECT_EACH(REFLECT_ENUMERATOR, __VA_ARGS__); } static_assert(true)
#define BASE(Base) ::engine::reflect::setBase<Self, Base>(type)
#define FIELDS(...) REFLECT_EACH(REFLECT_FIELD, __VA_ARGS__)
#define METHODS(...) REFLECT_EACH(REFLECT_METHOD, __VA_ARGS__)
// reflectMark is a reference, so the address that gets stored is that of the mark itself, which
// has to live as long as the entry.
#define MARK_ARGUMENTS(mark, ...) do { const ::engine::ArgumentMark& reflectMark = mark; \
    REFLECT_EACH(REFLECT_MARK, __VA_ARGS__); } while (false)
// clang-format on
