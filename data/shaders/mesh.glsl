// Lit and hazed per vertex: a pixel only takes the colour that it is handed.
#ifdef FACETED
#define SHADING flat
#else
#define SHADING smooth
#endif

#ifdef VERTEX
#include "stage.glsl"
#include "vertex.glsl"
uniform mat4 model;
uniform vec4 tint;
uniform vec4 paint;
uniform vec4 surface;  // glow, gloss, rim, haze
uniform int blend;     // opaque, alpha, additive
SHADING out vec4 shade;
#ifdef PATTERN
uniform vec4 patternColor;
uniform vec3 patternPlace;
SHADING out vec4 patternShade;
out vec2 patternAt;
#endif

vec4 light(vec4 base, vec3 facing, vec3 ray, float distance) {
    float glow = min(finish.x + surface.x, 1.0);
    float gloss = min(finish.y + surface.y, 1.0);
    float sun = dot(facing, toLight);
    // Faces in the shade still differ a little by how far they are turned away, which keeps their form.
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.14 * min(sun, 0.0));
    float direct = clamp(sun * 0.9 + 0.1, 0.0, 1.0);
    float edge = 1.0 - abs(dot(facing, ray));
    // A little light from the viewer keeps an aircraft readable against the sun.
    vec3 lit = base.rgb * (ambient + sunLight * 0.58 * direct + 0.13 * (1.0 - edge) * (1.0 - direct));

    float gleam = max(dot(reflect(ray, facing), toSun), 0.0);
    gleam *= gleam;
    gleam *= gleam;
    lit = mix(lit, mix(middle, horizon, edge), gloss * (0.06 + 0.4 * edge * edge * edge));
    lit += sunLight * (gloss * 0.45 * gleam * gleam * gleam);
    lit = min(mix(lit, base.rgb, glow), 1.0);

    float haze = hazeAt(distance, surface.w * (1.0 - 0.5 * glow));
    float alpha = blend == 0 ? 1.0 : base.a * mix(1.0, edge * edge, surface.z);
    if (blend == 2) return vec4(lit * alpha * (1.0 - haze), 0.0);
    return vec4(mix(lit, skyColor(ray), haze), 1.0) * alpha;
}

void main() {
    vec4 base = vec4(mix(color.rgb, paint.rgb, paint.a), color.a) * tint;
#ifdef INSTANCED
    vec3 place = instancePosition + rotate(instanceRotation, position * instanceScale);
    vec3 facing = rotate(instanceRotation, normal / instanceScale);
    base *= instanceTint;
#else
    vec3 place = (model * vec4(position, 1.0)).xyz;
    mat3 axes = mat3(model);
    vec3 facing = axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
#endif
    facing *= inversesqrt(dot(facing, facing) + 1e-20);
    float distance = length(place - eye);
    vec3 ray = (place - eye) / distance;
    shade = light(base, facing, ray, distance);
#ifdef PATTERN
    patternShade = light(mix(base, vec4(patternColor.rgb, 1.0), patternColor.a), facing, ray, distance);
    vec3 lean = abs(normal);
    vec2 onFace = lean.y >= max(lean.x, lean.z) ? position.zx : lean.z >= lean.x ? position.yx : position.yz;
    patternAt = onFace * patternPlace.z + patternPlace.xy;
#endif
    gl_Position = viewProjection * vec4(place, 1.0);
}

#else
SHADING in vec4 shade;
out vec4 pixel;
#ifdef PATTERN
uniform int pattern;  // 1 stripes, 2 chevrons, 3 checks
SHADING in vec4 patternShade;
in vec2 patternAt;

// A square wave in -1..1 whose edges are a pixel wide.
float wave(float at) {
    return clamp((abs(fract(at + 0.25) - 0.5) - 0.25) * 2.0 / (fwidth(at) + 1e-5), -1.0, 1.0);
}
#endif

void main() {
#ifdef PATTERN
    float mark = wave(patternAt.x + (pattern == 2 ? abs(patternAt.y) * 0.7 : 0.0));
    if (pattern == 3) mark *= wave(patternAt.y);
    pixel = mix(shade, patternShade, mark * 0.5 + 0.5);
#else
    pixel = shade;
#endif
}
#endif
