#include "screen.glsl"
#ifndef VERTEX
uniform vec3 grade;  // brightness, contrast, saturation

void main() {
    vec4 source = pixelHere();
    vec3 color = source.rgb * grade.x;
    color = mix(vec3(dot(color, vec3(0.2125, 0.7154, 0.0721))), color, grade.z);
    pixel = vec4(mix(vec3(0.5 * source.a), color, grade.y), source.a);
}
#endif
