/*
 * Forwards what a component asks for to the services that do the work: Lifecycle for enabling and
 * destruction, Routines for routines and DelayedCalls for timed calls. The component passes itself
 * as the owner, by which those services later find or stop its work.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/reflect/Register.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"

namespace engine {
namespace {

DelayedCalls::Request callByName(Component& target, float delay, std::string_view name) {
    const TypeInfo& type = TypeInfo::of(typeid(target));
    const MethodInfo* method = type.findMethod(name);
    if (!method || method->parameter) fatal("{} lists no method {} without a parameter", type.name, name);
    // Passes on the name held by the method's own record, not the caller's `name`, because a
    // request's name must outlive the call.
    return {delay, [&target, method] { method->invoke(target, nullptr); }, method->name};
}

}  // namespace

REGISTER(Component) {
    FIELDS(enabled);
    METHODS(setEnabled);
}

void Component::setEnabled(bool value) {
    // Only a real change reaches Lifecycle, which may run onEnable or onDisable before this
    // returns.
    if (std::exchange(enabled, value) != value) service<Lifecycle>().refresh(*this);
}

void Component::destroyComponent() {
    service<Lifecycle>().markForDestruction(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return service<Routines>().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    service<Routines>().stopThoseOf(*this);
}

void Component::callAfter(float delay, std::string_view method) {
    service<DelayedCalls>().add(*this, callByName(*this, delay, method));
}

void Component::callAfter(float delay, std::function<void()> function) {
    // Without a name, this call can be cancelled only by cancelCalls() with no argument, which
    // drops the component's other calls as well.
    service<DelayedCalls>().add(*this, {delay, std::move(function)});
}

void Component::callRepeating(float delay, float interval, std::string_view method) {
    DelayedCalls::Request request = callByName(*this, delay, method);
    request.interval = interval;
    service<DelayedCalls>().add(*this, std::move(request));
}

void Component::cancelCalls(std::string_view method) {
    service<DelayedCalls>().cancel(*this, method);
}

bool Component::isCallPending(std::string_view method) const {
    return service<DelayedCalls>().isPending(*this, method);
}

void Component::onPhysicsStep() {
    // Reached only if the hook is not overridden. Lifecycle::run() sees the bit after the call and
    // takes the component off that list.
    unusedUpdates_ |= 1U << Lifecycle::PhysicsStep;
}

void Component::onUpdate() {
    unusedUpdates_ |= 1U << Lifecycle::FrameUpdate;
}

void Component::onLateUpdate() {
    unusedUpdates_ |= 1U << Lifecycle::LateUpdate;
}

}  // namespace engine
