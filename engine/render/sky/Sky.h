#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

/// A time of day and its weather, from data/skies: the backdrop, and the light and haze that go with it.
struct Sky {
    static constexpr std::string_view kFolder = "skies";

    /// The gradient, from overhead down to the haze at the horizon.
    Color zenith{0.13F, 0.45F, 0.9F};
    Color middle{0.4F, 0.72F, 0.98F};
    Color haze{0.8F, 0.91F, 0.98F};
    /// Haze covers 1 - exp(-(density * metres)^2) of a thing.
    float hazeDensity = 0.00026F;

    /// Where the sun or moon stands: degrees to the right of +z, and above the horizon.
    float sunHeading = 118;
    float sunElevation = 42;
    /// Degrees across; 0 hides it.
    float sunSize = 4;
    Color sunColor{1, 0.99F, 0.92F};
    /// The glow around it; the alpha is its strength.
    Color halo{1, 0.96F, 0.82F, 0.6F};
    /// Gives the disc craters.
    bool moon = false;
    int stars = 0;

    Color light{1, 0.95F, 0.84F};
    float lightIntensity = 1;
    /// The light on faces in the shade that look up, and down.
    Color skyLight{0.56F, 0.63F, 0.78F};
    Color groundLight{0.47F, 0.47F, 0.52F};

    /// 0..1.
    float cloudCover = 0.6F;
    Color cloudLit{1, 1, 1};
    Color cloudShade{0.72F, 0.8F, 0.94F};
    /// Multiplies the colours of water.
    Color waterTint;

    /// Towards the sun.
    Vec3 sunDirection() const { return fromEuler({-sunElevation, sunHeading, 0}) * kForward; }
    /// Towards the light, which stays high enough to reach level land however low the sun is.
    Vec3 lightDirection() const { return fromEuler({-std::max(sunElevation, 34.F), sunHeading, 0}) * kForward; }
};

}  // namespace engine
