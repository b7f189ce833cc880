#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Becomes true when nobody wants the result any more. Long work looks at it now and then.
using Cancelled = std::atomic<bool>;

/// Work on other threads. Its results arrive on the main thread, at the start of a frame.
class Background : public Service {
public:
    Background();
    /// Cancels what still runs, and waits for it.
    ~Background() override;

    /// `work` must touch nothing of the world. `deliver` is dropped when `owner` has died by then.
    void start(const Tracked& owner, std::function<void(const Cancelled&)> work, std::function<void()> deliver);
    /// Blocks until all work has ended, so that the next frame delivers it: for runs that must repeat exactly.
    void wait();

private:
    struct Job;

    void deliverResults();

    std::vector<std::unique_ptr<Job>> jobs_;
};

/// Calls `work(const Cancelled&)` on another thread, and then `done(result)` on the main one, unless `owner` has died.
template <class Work, class Done>
void runInBackground(const Tracked& owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<std::invoke_result_t<Work, const Cancelled&>>>();
    service<Background>().start(
        owner, [result, work](const Cancelled& cancelled) { result->emplace(work(cancelled)); },
        [result, done] { done(std::move(**result)); });
}

}  // namespace engine
