#pragma once

#include "engine/scene/World.h"

namespace engine {

/// What a quality level buys.
struct QualityLevel {
    /// Scales the distances at which terrain and scenery lose detail or vanish; 1 on medium.
    float detail;
    /// The part of scattered scenery, clouds and weather that is drawn.
    float density;
    /// Whether water has its ripples, glints and surf.
    bool livelyWater;
    int samples;
};

/// The picture's quality: 0 low, 1 medium, 2 high.
class Quality : public Service {
public:
    static constexpr int kLevelCount = 3;

    int level() const { return level_; }
    /// Clamped to the levels there are.
    void setLevel(int level);
    const QualityLevel& settings() const;

    /// Anti-aliasing samples asked for beyond the level's own; 0 for none.
    int antiAliasing() const { return antiAliasing_; }
    void setAntiAliasing(int samples) { antiAliasing_ = samples; }
    int samples() const;

private:
    int level_ = 1;
    int antiAliasing_ = 0;
};

inline Quality& quality() {
    return service<Quality>();
}

}  // namespace engine
