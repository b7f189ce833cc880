/*
 * Puts a named shader to use and sets its camera, haze, sky gradient and light values from one
 * view and sky.
 */
#include "engine/render/passes/Stage.h"

#include "engine/render/gl/Shader.h"

namespace engine {

const gl::Shader& Stage::use(std::string_view name, std::string_view defines) const {
    const gl::Shader& shader = gl::Shader::named(name, defines).use();
    shader.set("viewProjection", view.viewProjection);
    shader.set("eye", view.position);
    // An orthographic view gets a density of 0, for which the haze formula in Sky gives 1 - exp(0)
    // = 0.
    shader.set("hazeRange", view.orthographic ? Vec2(0) : Vec2(sky.hazeDensity, 1 / view.farClip));
    shader.set("zenith", sky.zenith.rgb());
    shader.set("middle", sky.middle.rgb());
    shader.set("horizon", sky.haze.rgb());
    shader.set("halo", sky.halo.rgba());
    shader.set("toSun", sky.sunDirection());
    shader.set("toLight", sky.lightDirection());
    shader.set("sunLight", sky.light.rgb() * sky.lightIntensity);
    shader.set("skyLight", sky.skyLight.rgb());
    shader.set("groundLight", sky.groundLight.rgb());
    return shader;
}

}  // namespace engine
