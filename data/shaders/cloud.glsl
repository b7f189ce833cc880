#ifdef VERTEX
#define INSTANCED
#include "stage.glsl"
#include "vertex.glsl"
uniform vec3 lit;
uniform vec3 shadowed;
out vec3 shade;

void main() {
    vec3 place = instancePosition + rotate(instanceRotation, position * instanceScale);
    vec3 facing = rotate(instanceRotation, normal);
    float distance = length(place - eye);
    // Light soaks through a cloud, so its height counts for as much as the way that a facet is turned.
    float light = 0.42 + 0.36 * dot(facing, toSun) + 0.2 * facing.y + 0.42 * position.y;
    shade = mix(shadowed, lit, clamp(light, 0.0, 1.0));
    shade = mix(shade, skyColor((place - eye) / distance), hazeAt(distance, 0.5));
    gl_Position = viewProjection * vec4(place, 1.0);
}
#else
#include "opaque.glsl"
#endif
