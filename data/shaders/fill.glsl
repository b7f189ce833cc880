#include "screen.glsl"
#ifndef VERTEX
uniform vec4 fill;

void main() {
    pixel = vec4(fill.rgb, 1.0) * fill.a;
}
#endif
