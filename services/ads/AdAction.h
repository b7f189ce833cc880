#pragma once

#include "core/Game.h"

/// What to do once an advertisement has been watched or skipped: `{*this, [this] { ... }}`.
/// It is dropped if its owner has gone by then.
class AdAction {
public:
    AdAction() = default;
    AdAction(const Tracked& owner, std::function<void()> function) : owner_(owner), function_(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(function_); }
    void operator()() const {
        if (owner_ && !owner_->isDoomed()) function_();
    }

private:
    Ref<const Tracked> owner_;
    std::function<void()> function_;
};

enum class AdsType { TestAds, LiveAds };
