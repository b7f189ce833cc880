#ifdef VERTEX
#include "stage.glsl"
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform int place;  // scene, sky, lens
uniform float aspect;
out vec2 uv;
out vec4 shade;

void main() {
    uv = corner;
    shade = color;
    gl_Position = viewProjection * vec4(position, 1.0);
    if (place == 0) shade *= 1.0 - hazeAt(distance(position, eye), 0.7);
    if (place == 1) gl_Position.z = gl_Position.w * 0.9999999;
    if (place == 2) gl_Position = vec4(position.x / aspect, position.y, -1.0, 1.0);
}
#else
uniform sampler2D shapes;
in vec2 uv;
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade * texture(shapes, uv).r;
}
#endif
