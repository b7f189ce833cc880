/*
 * Keeps a list of listeners, each tied to its owner's handle, and calls those whose owner is
 * neither gone nor doomed. Unsubscribing and clearing only empty that handle, so the entry stays
 * in place, silent, until a later add or call erases it. Erasing waits while a call is running,
 * because its loop goes by index.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Census.h"

namespace engine {

struct EventBase::Subscribers {
    struct Entry {
        Entry(Handle by, Listener call) : owner(by), listener(std::move(call)) { ++census.subscribers; }
        ~Entry() { --census.subscribers; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        Handle owner;
        Listener listener;

        bool isAlive() const { return owner.target() != nullptr && !owner.target()->isDoomed(); }
    };

    /// Each entry has its own address, so that a listener may subscribe another while it runs.
    std::vector<std::unique_ptr<Entry>> entries;
    // Calls can nest, as a listener may raise the same event again, so this is a count and not a
    // flag.
    int callDepth = 0;

    void dropDead() {
        if (callDepth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->isAlive(); });
    }
};

EventBase::~EventBase() {
    // A running call may still hold the list; with the handles emptied, it calls none of the
    // remaining listeners.
    clear();
}

void EventBase::add(const Tracked& owner, Listener listener) {
    if (!subscribers_) subscribers_ = std::make_shared<Subscribers>();
    subscribers_->dropDead();
    subscribers_->entries.push_back(std::make_unique<Subscribers::Entry>(owner.handle(), std::move(listener)));
}

void EventBase::unsubscribe(const Tracked& owner) {
    if (!subscribers_) return;
    for (const auto& entry : subscribers_->entries) {
        if (entry->owner.target() == &owner) entry->owner = {};
    }
}

void EventBase::clear() {
    if (!subscribers_) return;
    for (const auto& entry : subscribers_->entries) entry->owner = {};
}

int EventBase::subscriberCount() const {
    if (!subscribers_) return 0;
    return static_cast<int>(std::ranges::count_if(subscribers_->entries, &Subscribers::Entry::isAlive));
}

void EventBase::callListeners(const void* arguments) const {
    // The copy keeps the list alive when a listener destroys the event itself.
    const std::shared_ptr<Subscribers> list = subscribers_;
    if (!list) return;
    list->dropDead();
    ++list->callDepth;
    // The count is taken once, which leaves out entries added by a listener, and an index stays
    // valid when the vector grows.
    for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
        if (list->entries[i]->isAlive()) list->entries[i]->listener(arguments);
    }
    --list->callDepth;
}

}  // namespace engine
