/*
 * Feeds the game time and each filter's settings into the picture, for the earthquake as an offset
 * and for the others as shader values.
 */
#include "kits/filters/PictureFilters.h"

#include "engine/Engine.h"
#include "engine/render/gl/Shader.h"

namespace kits {

REGISTER(EarthquakeFilter) {
    FIELDS(amount, speed);
}

REGISTER(WobbleFilter) {
    FIELDS(amount, speed);
}

REGISTER(ColorFilter) {
    FIELDS(brightness, contrast, saturation);
}

Vec2 EarthquakeFilter::shift() const {
    // Rates that share no beat, so the shake never seems to repeat.
    const auto wave = [this](double rate) { return static_cast<float>(std::sin(gameTime() * speed * rate * 2 * kPi)); };
    // Two waves add up to 2 at most, so half of `amount` keeps each axis within `amount`.
    return Vec2(wave(0.83) + wave(0.37), wave(1) + wave(0.59)) * (amount / 2);
}

void WobbleFilter::repaint() {
    const gl::Shader& shader = gl::Shader::named("wobble").use();
    shader.set("amount", amount);
    // Whole waves are dropped before the cast to float: 10.5 seconds at 1.5 waves a second make
    // 15.75, a phase of 0.75.
    shader.set("phase", static_cast<float>(glm::fract(gameTime() * speed)));
}

void ColorFilter::repaint() {
    gl::Shader::named("color").use().set("grade", Vec3(brightness, contrast, saturation));
}

}  // namespace kits
