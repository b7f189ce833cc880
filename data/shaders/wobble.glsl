#include "screen.glsl"
#ifndef VERTEX
uniform float amount;
uniform float phase;  // in waves

// Close to a sine, for a fraction of the cost.
vec2 wave(vec2 at) {
    vec2 saw = fract(at) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    // The middle, where the aircraft is, stays steady; the edges swim and stretch outwards.
    vec2 outwards = uv - 0.5;
    float edge = dot(outwards, outwards) * 4.0;
    pixel = texture(picture, uv + (wave(uv.yx * vec2(2.0, 3.0) + phase) * 0.6 - outwards * 4.0) * amount * edge);
}
#endif
