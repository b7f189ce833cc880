#pragma once

#include <deque>
#include <functional>

#include "engine/render/passes/ScenePainter.h"

namespace engine {

/// A driver compiles a shader anew for each state and kind of target that it meets, which would be a hitch in play.
/// So every pass draws a scrap beforehand, just as it will draw later.
class Rehearsal {
public:
    explicit Rehearsal(ScenePainter& painter) : painter_(painter) {}

    /// Draws the next scrap that the quality level needs. False when none is left.
    bool advance();

private:
    using Scrap = std::function<void()>;
    struct Step {
        /// Of the target; nothing for the screen.
        std::optional<int> samples;
        Scrap draw;
    };

    void plan(int samples);
    void planPasses(std::optional<int> samples);

    ScenePainter& painter_;
    std::vector<int> plannedSamples_;
    std::deque<Step> steps_;
};

}  // namespace engine
