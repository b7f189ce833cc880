#include "engine/physics/ClearSpace.h"

namespace engine {
namespace {

/// The edge of a box that is asked about, in metres. A larger box serves more frames of flight, a smaller one is clear
/// more often; in a town, this size asks the fewest questions.
constexpr float kBoxSize = 64;
/// Room for a box or two for each aircraft of a full field.
constexpr std::size_t kBoxesKept = 16;

bool contains(const Bounds& box, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(box.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, box.max));
}

}  // namespace

bool ClearSpace::holds(const Bounds& inner, const std::function<bool(const Bounds&)>& isClear) {
    for (const Box& box : boxes_) {
        if (contains(box.bounds, inner)) return box.isClear;
    }
    // A box that holds something is kept too, so that a body near the shape costs one question, not one a frame.
    Box asked{Bounds::around(inner.center(), Vec3(kBoxSize)), false};
    if (!contains(asked.bounds, inner)) return false;
    asked.isClear = isClear(asked.bounds);
    if (boxes_.size() < kBoxesKept) {
        boxes_.push_back(asked);
    } else {
        boxes_[oldest_] = asked;
        oldest_ = (oldest_ + 1) % kBoxesKept;
    }
    return asked.isClear;
}

}  // namespace engine
