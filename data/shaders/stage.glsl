// The view, light and air that every shader of a scene shares. All of it is for the vertex stage.
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 hazeRange;  // the density, and 1 over the far clip
uniform vec3 zenith;
uniform vec3 middle;
uniform vec3 horizon;
uniform vec4 halo;
uniform vec3 toSun;
uniform vec3 toLight;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;

// Far things fade into this too, so nothing has an edge against the sky.
vec3 skyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y * 3.6, 0.0, 1.0);
    vec3 color = mix(mix(middle, zenith, smoothstep(0.1, 0.72, direction.y)), horizon, low * low);
    float near = max(dot(direction, toSun), 0.0);
    near *= near;
    near *= near;
    return mix(color, halo.rgb, halo.a * near * (0.3 * near * near + 0.6 * low));
}

float hazeAt(float distance, float thickness) {
    float depth = distance * hazeRange.x * thickness;
    return max(1.0 - exp(-depth * depth), smoothstep(0.72, 0.98, distance * hazeRange.y));
}

vec3 rotate(vec4 rotation, vec3 vector) {
    return vector + 2.0 * cross(rotation.xyz, cross(rotation.xyz, vector) + rotation.w * vector);
}
