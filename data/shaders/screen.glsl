// One triangle over the viewport. Whoever includes this writes only the fragment stage's main().
#ifdef VERTEX
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;

// The picture's pixel at this very place, which is cheaper than a filtered look-up.
vec4 pixelHere() {
    return texelFetch(picture, ivec2(uv * vec2(textureSize(picture, 0))), 0);
}
#endif
