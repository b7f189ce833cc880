/*
 * Works out the sky that holds now. Environments and lights stand in live lists while enabled, and
 * currentSky() lays the last of each over a default sky, so nothing is cached and a changed field
 * shows at the next call.
 */
#include "engine/render/sky/Environment.h"

#include "engine/Engine.h"

namespace engine {

REGISTER(Sky) {
    FIELDS(zenith, middle, haze, hazeDensity, sunHeading, sunElevation, sunSize, sunColor, halo, moon, stars);
    FIELDS(light, lightIntensity, skyLight, groundLight, cloudCover, cloudLit, cloudShade, waterTint);
}

REGISTER(Environment) {
    FIELDS(sky, fogColor, fogDensity, sunHeading, cloudHeights);
    METHODS(setSky);
}

REGISTER(DirectionalLight) {
    FIELDS(color, intensity);
}

Ref<Environment> Environment::current() {
    const auto& live = LiveList<Environment>::all();
    return live.empty() ? nullptr : live.back();
}

void Environment::onEnable() {
    LiveList<Environment>::enter(*this);
}

void Environment::onDisable() {
    LiveList<Environment>::leave(*this);
}

void DirectionalLight::onEnable() {
    LiveList<DirectionalLight>::enter(*this);
}

void DirectionalLight::onDisable() {
    LiveList<DirectionalLight>::leave(*this);
}

Sky currentSky() {
    Sky sky;
    if (const Ref<Environment> environment = Environment::current()) {
        // The asset replaces the whole sky, so it has to come before the single values below,
        // which it would otherwise overwrite. Those without a value leave the sky's own.
        if (environment->sky) sky = *environment->sky;
        sky.haze = environment->fogColor.value_or(sky.haze);
        sky.hazeDensity = environment->fogDensity.value_or(sky.hazeDensity);
        sky.sunHeading = environment->sunHeading.value_or(sky.sunHeading);
    }
    // Without a live light, the sky keeps its own colour and intensity.
    if (const auto& lights = LiveList<DirectionalLight>::all(); !lights.empty()) {
        sky.light = lights.back()->color;
        sky.lightIntensity = lights.back()->intensity;
    }
    return sky;
}

}  // namespace engine
