#ifdef VERTEX
#include "stage.glsl"
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
out vec2 uv;

void main() {
    uv = corner;
    // Sliding it towards the eye lifts it clear of the ground without moving it in the picture.
    vec3 toEye = eye - position;
    gl_Position = viewProjection * vec4(position + toEye * 0.012 + vec3(0.0, 0.06, 0.0), 1.0);
}
#else
uniform sampler2D outline;
uniform float strength;
in vec2 uv;
out vec4 pixel;

void main() {
    pixel = vec4(0.02, 0.06, 0.18, 1.0) * strength * texture(outline, uv).r;
}
#endif
