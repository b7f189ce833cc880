/*
 * Holds the table of quality levels and looks up the current one; `setLevel` clamps, so the index
 * stays inside the table.
 */
#include "engine/render/Quality.h"

namespace engine {
namespace {

constexpr QualityLevel kLevels[Quality::kLevelCount] = {
    {.detail = 0.6F, .density = 0.55F, .livelyWater = false, .samples = 0},
    {.detail = 1, .density = 0.8F, .livelyWater = true, .samples = 0},
    {.detail = 1.35F, .density = 1, .livelyWater = true, .samples = 4},
};

}  // namespace

void Quality::setLevel(int level) {
    level_ = std::clamp(level, 0, kLevelCount - 1);
}

const QualityLevel& Quality::settings() const {
    return kLevels[level_];
}

int Quality::samples() const {
    // The larger wins: asking for 2 on the high level still gives 4.
    return std::max(antiAliasing_, settings().samples);
}

}  // namespace engine
