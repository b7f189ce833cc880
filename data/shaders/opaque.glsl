// The fragment stage of a shader whose vertex stage has worked out the whole colour.
in vec3 shade;
out vec4 pixel;

void main() {
    pixel = vec4(shade, 1.0);
}
