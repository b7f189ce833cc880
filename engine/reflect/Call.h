#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

/// A method named in scene data with its target and argument: "../Door:Hinge.Open(90)", "Lamp:setActive(true)".
class Call {
public:
    /// `supplied` is the type of argument that the caller will pass where the text gives none.
    void read(const Node& node, const ReadContext& context, const std::type_info* supplied = nullptr);
    void copyFrom(const Call& original, const CopyMap& copies);

    /// False once the target is gone, and for an "any:" call while no such component exists.
    bool hasTarget() const;
    std::string_view methodName() const { return method_ ? method_->name : objectMethod_; }
    CallResult::Kind resultKind() const { return method_ ? method_->result : CallResult::Kind::None; }
    /// The type of the method's parameter; none when it has none.
    const std::type_info* parameterType() const {
        return method_ && method_->parameter ? method_->parameter->id : nullptr;
    }
    /// What the method's registration says its argument stands for; none when it says nothing.
    const ArgumentMark* argumentMark() const { return method_ ? method_->mark : nullptr; }
    /// The argument written in the data, when there is one of this type.
    template <class T>
    const T* argument() const {
        return parameterType() && *parameterType() == typeid(T) ? static_cast<const T*>(argument_.get()) : nullptr;
    }

    /// Does nothing without a target. `supplied` points at a value of the type given to `read`.
    CallResult invoke(const void* supplied = nullptr) const;

private:
    void readObjectMethod(const Node& node, std::string_view name, const Node& argument,
                          const std::type_info* supplied);
    void readArgument(const Node& node, const Node& argument, const ReadContext& context,
                      const std::type_info* supplied);
    Ref<Component> targetComponent() const;

    Ref<SceneObject> object_;
    mutable Ref<Component> component_;
    const TypeInfo* searchedType_ = nullptr;
    const MethodInfo* method_ = nullptr;
    std::string_view objectMethod_;
    std::shared_ptr<void> argument_;
};

/// The calls that scene data wires to a `SceneEvent`.
class CallList {
public:
    void read(const Node& node, const ReadContext& context, const std::type_info* supplied);
    void copyFrom(const CallList& original, const CopyMap& copies);
    void invoke(const void* supplied) const;
    const std::vector<Call>& calls() const;

private:
    std::shared_ptr<const std::vector<Call>> calls_;
};

/// An event that scene data can wire as well as code. It has no argument or one, which goes to the wired methods
/// that take that type and were written without an argument.
template <class... Argument>
class SceneEvent : public Event<Argument...> {
public:
    void read(const Node& node, const ReadContext& context) {
        const std::type_info* supplied = nullptr;
        ((supplied = &typeid(Argument)), ...);
        wired_.read(node, context, supplied);
    }
    void copyFrom(const SceneEvent& original, const CopyMap& copies) { wired_.copyFrom(original.wired_, copies); }
    const std::vector<Call>& calls() const { return wired_.calls(); }

    void raise(Argument... argument) const {
        const void* supplied = nullptr;
        ((supplied = &argument), ...);
        wired_.invoke(supplied);
        Event<Argument...>::raise(argument...);
    }

private:
    CallList wired_;
};

}  // namespace engine
