#ifdef VERTEX
#include "stage.glsl"
layout(location = 0) in vec3 spoke;  // y is the elevation in degrees
out vec3 shade;

void main() {
    float elevation = radians(spoke.y);
    vec3 direction = vec3(spoke.x * cos(elevation), sin(elevation), spoke.z * cos(elevation));
    shade = skyColor(direction);
    vec4 clip = viewProjection * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999999, clip.w);
}
#else
#include "opaque.glsl"
#endif
