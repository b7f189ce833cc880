// The mirrored sky, the haze and the sun's path are worked out per vertex; depth and ripples per pixel.
#ifdef VERTEX
#include "stage.glsl"
layout(location = 0) in vec3 spoke;  // y is 0 under the eye and 1 at the far clip
uniform float level;
uniform float pixelScale;
out vec2 place;
out vec4 veil;   // the colour of sky and haze, premultiplied
out vec2 shine;  // how well ripples can be made out, and how much of the sun they catch

void main() {
    // The rings crowd together under the eye, where the angle of view changes fastest.
    float height = max(eye.y - level, 1.0);
    float inner = height * 0.4;
    float radius = inner * (pow(1.0 + 1.0 / (hazeRange.y * inner), spoke.y) - 1.0);
    vec3 point = vec3(eye.x + spoke.x * radius, level, eye.z + spoke.z * radius);
    float distance = length(point - eye);
    vec3 ray = (point - eye) / distance;
    vec3 mirrored = vec3(ray.x, -ray.y, ray.z);

    float graze = pow(1.0 - abs(ray.y), 5.0);
    float haze = hazeAt(distance, 0.85);
    veil = vec4(skyColor(normalize(mirrored + vec3(0.0, 0.12, 0.0))), 1.0) * (0.04 + 0.5 * graze);
    // The sun's path is narrow across and long towards the eye.
    vec3 miss = mirrored - toSun;
    float across = dot(miss.xz, normalize(vec2(toSun.z, -toSun.x) + 1e-6));
    float path = exp(-dot(miss, miss) * 3.5 - across * across * 22.0);
    veil = mix(veil, vec4(halo.rgb, 1.0), path * halo.a * 0.5);
    veil = mix(veil, vec4(skyColor(ray), 1.0), haze);

    float metresPerPixel = distance * distance / (height * pixelScale);
    shine = vec2(1.0 - smoothstep(1.0, 16.0, metresPerPixel), path * (0.35 + 0.65 * smoothstep(0.1, 1.3, metresPerPixel)));
    place = point.xz;
    gl_Position = viewProjection * vec4(point, 1.0);
}

#else
uniform sampler2D chart;
uniform sampler2D waves;
uniform vec4 chartPlace;
uniform float dryPart;
uniform vec3 deep;
uniform vec3 shallow;
uniform vec3 foam;
uniform vec3 sunLight;
uniform float time;
in vec2 place;
in vec4 veil;
in vec2 shine;
out vec4 pixel;

void main() {
    float depth = texture(chart, (place - chartPlace.xy) * chartPlace.zw).r * (1.0 + dryPart) - dryPart;
    vec2 swell = texture(waves, place / 520.0 + time * vec2(0.004, 0.007)).rg - 0.5;
    float open = clamp(depth, 0.0, 1.0);
    vec3 color = mix(shallow, deep, open * (2.0 - open));
#ifdef LIVELY
    float ripple = swell.r * 0.8 + (texture(waves, place.yx / 130.0 - time * vec2(0.014, 0.008)).r - 0.5) * 1.15;
    float crest = clamp((ripple - 0.27) * 22.0, 0.0, 1.0);
    color += (shallow * (ripple * 0.1 + swell.g * 0.1) + foam * crest * 0.09) * shine.x;
    float breaker = abs(fract(depth * 7.0 + time * 0.16 + swell.g * 1.5) - 0.5);
    float surf = clamp((0.15 - depth + swell.r * 0.08 - breaker * 0.32) * 24.0, 0.0, 0.7) * shine.x;
    color = mix(color, foam, max(surf, clamp((0.035 - depth + ripple * 0.03) * 60.0, 0.0, 0.85)));
    float glint = clamp((ripple - 0.53 + shine.y * 0.42) * 20.0, 0.0, 1.0) * shine.x * (1.0 - veil.a * veil.a);
    pixel = vec4(color * (1.0 - veil.a) + veil.rgb + sunLight * glint * (0.35 + 0.45 * shine.y), 1.0);
#else
    color += shallow * (swell.r * 0.16 + swell.g * 0.1) * shine.x;
    color = mix(color, foam, clamp((0.035 - depth) * 60.0, 0.0, 0.85));
    pixel = vec4(color * (1.0 - veil.a) + veil.rgb, 1.0);
#endif
}
#endif
