#include "screen.glsl"
#ifndef VERTEX
void main() {
    pixel = pixelHere();
}
#endif
