#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// What every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;
    ~EventBase();

    /// Drops every subscription of `owner`.
    void unsubscribe(const Tracked& owner);
    void clear();
    int subscriberCount() const;

protected:
    using Listener = std::function<void(const void* arguments)>;

    void add(const Tracked& owner, Listener listener);
    void callListeners(const void* arguments) const;

private:
    struct Subscribers;
    std::shared_ptr<Subscribers> subscribers_;
};

/// Calls its subscribers in the order they came, and drops each when its owner dies.
/// Anything may change from inside a call; whoever subscribes during one is first called the next time.
template <class... Args>
class Event : public EventBase {
public:
    template <class Function>
    void subscribe(const Tracked& owner, Function function) {
        add(owner, [function](const void* arguments) {
            std::apply(function, *static_cast<const std::tuple<Args&...>*>(arguments));
        });
    }

    template <class Owner, class Result, class Class, class... Parameters>
    void subscribe(Owner& owner, Result (Class::*method)(Parameters...)) {
        subscribe(owner, [&owner, method](Args&... args) { (owner.*method)(args...); });
    }

    void raise(Args... args) const {
        const std::tuple<Args&...> arguments{args...};
        callListeners(&arguments);
    }
};

}  // namespace engine
