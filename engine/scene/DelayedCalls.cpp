/*
 * Holds calls until game time reaches them, then runs them from runDue(). A call whose owner is
 * cleared, gone or doomed counts as dead; it is skipped at once but removed only at the end of
 * runDue(), so functions may add and cancel calls while the list is being walked.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/scene/Clocks.h"

namespace engine {

bool DelayedCalls::Pending::matches(const Tracked& wanted, std::string_view name) const {
    return owner.target() == &wanted && (name.empty() || name == request.name);
}

void DelayedCalls::add(const Tracked& owner, Request request) {
    const double time = gameTime() + request.delay;
    calls_.push_back(std::make_unique<Pending>(owner.handle(), time, std::move(request)));
}

void DelayedCalls::cancel(const Tracked& owner, std::string_view name) {
    for (const auto& call : calls_) {
        if (call->matches(owner, name)) call->owner = {};
    }
}

bool DelayedCalls::isPending(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->matches(owner, name); });
}

void DelayedCalls::runDue() {
    // The count is fixed first, so a call added by a running function waits for the next runDue().
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        Pending& call = *calls_[i];
        if (!call.isAlive() || !hasReached(gameTime(), call.time)) continue;
        if (call.request.interval) {
            // Counts from the due time, not from now, so lateness does not add up: due at 1.0 and
            // run at 1.02 with interval 0.5, it is next due at 1.5.
            call.time += *call.request.interval;
        } else {
            // Cleared before the function runs, so that isPending() no longer finds this call from
            // inside it.
            call.owner = {};
        }
        call.request.function();
    }
    std::erase_if(calls_, [](const auto& call) { return !call->isAlive(); });
}

}  // namespace engine
