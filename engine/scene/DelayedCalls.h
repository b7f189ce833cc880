#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

/// Calls that wait for game time and die with their owner. For the engine's own use.
class DelayedCalls : public Service {
public:
    struct Request {
        float delay = 0;
        std::function<void()> function;
        /// By which it can be cancelled; must outlive the call.
        std::string_view name;
        std::optional<float> interval;
    };

    void add(const Tracked& owner, Request request);
    /// An empty `name` stands for any.
    void cancel(const Tracked& owner, std::string_view name);
    bool isPending(const Tracked& owner, std::string_view name) const;
    void runDue();

private:
    struct Pending {
        Handle owner;
        double time;
        Request request;

        bool matches(const Tracked& wanted, std::string_view name) const;
        bool isAlive() const { return owner.target() != nullptr && !owner.target()->isDoomed(); }
    };

    std::vector<std::unique_ptr<Pending>> calls_;
};

}  // namespace engine
