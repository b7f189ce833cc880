#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// The live components of one kind, whose `advance` it calls after each frame's routines. They may come and go
/// meanwhile.
template <class T>
class AnimationList : public Service {
public:
    AnimationList() { world().on(Phase::Animation).subscribe(*this, &AnimationList::advanceAll); }

    static void enter(T& item) { service<AnimationList>().items_.emplace_back(item); }
    static void leave(T& item) { std::erase(service<AnimationList>().items_, Ref<T>(item)); }
    static const std::vector<Ref<T>>& all() { return service<AnimationList>().items_; }

private:
    void advanceAll() {
        walked_ = items_;
        for (const Ref<T>& item : walked_) {
            if (item && item->isLive() && !item->isDoomed()) item->advance();
        }
    }

    std::vector<Ref<T>> items_;
    std::vector<Ref<T>> walked_;
};

}  // namespace engine
