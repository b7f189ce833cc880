/*
 * Runs work on threads of its own and hands the results back on the main one. `start` files a job
 * and launches its thread; the BackgroundResults phase takes out the jobs that have ended and
 * delivers them. The two threads share a job's `cancelled` flag, which the main thread refreshes
 * from the state of the owner.
 */
#include "engine/platform/Background.h"

#include <future>

namespace engine {

struct Background::Job {
    Handle owner;
    std::function<void()> deliver;
    Cancelled cancelled{false};
    /// Last, so that it waits for the thread before the rest goes.
    std::future<void> work;

    bool isWanted() const { return owner.target() && !owner.target()->isDoomed(); }
    bool hasEnded() const { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

Background::Background() {
    world().on(Phase::BackgroundResults).subscribe(*this, &Background::deliverResults);
}

Background::~Background() {
    for (const auto& job : jobs_) job->cancelled = true;
}

void Background::start(const Tracked& owner, std::function<void(const Cancelled&)> work,
                       std::function<void()> deliver) {
    Job& job = *jobs_.emplace_back(std::make_unique<Job>());
    job.owner = owner.handle();
    job.deliver = std::move(deliver);
    // The thread keeps a reference to the flag, so the job must stay at one address while `jobs_`
    // grows.
    job.work = std::async(std::launch::async, std::move(work), std::cref(job.cancelled));
}

void Background::wait() {
    for (const auto& job : jobs_) job->cancelled = !job->isWanted();
    for (const auto& job : jobs_) job->work.wait();
}

void Background::deliverResults() {
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs_) {
        job->cancelled = !job->isWanted();
        if (job->hasEnded()) ended.push_back(std::move(job));
    }
    // Done before any delivery, as `deliver` may call `start` and add to `jobs_`.
    std::erase(jobs_, nullptr);
    for (const auto& job : ended) {
        // Asked again, because an earlier delivery may have doomed this owner.
        if (!job->isWanted()) continue;
        job->work.get();  // what the work threw is thrown here
        job->deliver();
    }
}

}  // namespace engine
