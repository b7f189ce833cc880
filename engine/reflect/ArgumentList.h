#pragma once

#include <fmt/core.h>

#include <tuple>

#include "engine/reflect/Register.h"

// For the few methods that scene data calls with several arguments, which it writes as one list:
//
//     REGISTER(Door) { METHODS_WITH_LIST(Swing); }        - Door.Swing([90, easeOut])

namespace engine::reflect {

template <class... Parameter>
struct ArgumentList {
    std::tuple<Parameter...> values;

    void read(const Node& node, const ReadContext& context) {
        if (node.list().size() != sizeof...(Parameter)) {
            node.fail(fmt::format("expected {} arguments", sizeof...(Parameter)));
        }
        auto entry = node.list().begin();
        values = {readValue<Parameter>(*entry++, context)...};
    }

    void copyFrom(const ArgumentList& original, const CopyMap& copies) {
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            (Value<Parameter>::copy(std::get<i>(values), std::get<i>(original.values), copies), ...);
        }
        (std::index_sequence_for<Parameter...>());
    }
};

// Never defined: they only name the list that a method takes.
template <class Result, class Class, class... Parameter>
ArgumentList<std::decay_t<Parameter>...> argumentsOf(Result (Class::*)(Parameter...));
template <class Result, class Class, class... Parameter>
ArgumentList<std::decay_t<Parameter>...> argumentsOf(Result (Class::*)(Parameter...) const);

/// Such a call answers nothing, whatever the method returns.
template <class T, auto method>
MethodInfo describeWithList(std::string_view name) {
    using List = decltype(argumentsOf(method));
    const auto invoke = [](Component& target, const void* list) {
        std::apply([&](const auto&... argument) { (static_cast<T&>(target).*method)(argument...); },
                   static_cast<const List*>(list)->values);
        return CallResult();
    };
    return {name, CallResult::Kind::None, &kValueType<List>, makeArgument<List>, invoke};
}

}  // namespace engine::reflect

// clang-format off
#define REFLECT_METHOD_WITH_LIST(name) type.methods.push_back(::engine::reflect::describeWithList<Self, &Self::name>(#name))
#define METHODS_WITH_LIST(...) REFLECT_EACH(REFLECT_METHOD_WITH_LIST, __VA_ARGS__)
// clang-format on
