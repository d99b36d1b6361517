/*
 * Holds the GLSL for meshes, whose variants are cut out by the preprocessor. The vertex stage
 * applies joints, outline, model matrix and wind in that order, then passes on colour, light,
 * texture and shadow coordinates. The fragment stage applies texture and checker, then water or
 * light, and fog last. In the CASTER variant the fragment stage does nothing, so only depth
 * results.
 */
#include "engine/render/gl/Shaders.h"

namespace vx::gl {
namespace {

// Each varying has to be declared under the same switches as the code that writes and reads it, or
// a variant fails to compile. CHECKERED, WATER and SHADOWED also need LIT, since they use vLight
// or the world-space normal. CASTER cannot be joined with OUTLINE, which darkens a vColor that
// casters lack.
constexpr std::string_view SHARED = R"(
uniform vec4 tint;
// The rim, the checker, whether the fog applies, and how much of what lies behind it covers.
uniform vec4 finish;

#if !CASTER
// The colour, and the thickness of the fog.
VARYING vec4 vColor;
#endif
#if BLENDED
VARYING float vAlpha;
#endif
#if LIT
// How squarely it faces the sun, how far it faces up, how far it is turned from the eye, and its glow.
VARYING vec4 vLight;
#endif
#if TEXTURED
VARYING vec2 vUv;
#endif
#if CHECKERED || WATER
VARYING vec2 vGround;
#endif
#if SHADOWED
// Its place in the shadow map, and how far shadows have faded there.
VARYING vec4 vShadow;
#endif
)";

// Joint matrices are stored as rows, hence the vector stands on the left; joint 5 starts at
// element 15, and there is room for 64 joints. A first weight of .25 takes a quarter from the
// first joint and the rest from the second. The outline grows before the model matrix, so its
// width is in model units; a normal shrunk to length .1 gets a fifth of it. The 1e-12 keeps a zero
// normal from dividing by zero. vShadow is not divided by w, so sunProjection must not be a
// perspective one; halving and adding .5 maps -1 to 1 onto 0 to 1.
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 jointIndices;
// The first joint's weight, the outline, the sway and the glow.
layout(location = 5) in vec4 traits;

uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 baseColor;
// Tiling and offset.
uniform vec4 mapping;
// The outline's width, whether the texture is laid over the world, and how far shadows are looked up off the surface.
uniform vec4 shape;
#if SKINNED
// The top three rows of each joint's matrix.
uniform vec4 joints[3 * 64];
#endif

const vec3 INK = vec3(.30, .24, .36);

vec3 Wind(vec3 place) {
    float phase = eye.w * 1.9 + place.x * .9 + place.z * .6;
    float gust = .7 + .3 * sin(eye.w * .6 + place.z * .25);
    return vec3(sin(phase), 0., .5 * sin(phase * 1.37)) * (.05 * gust * sun.w);
}

void main() {
    vec3 point = position, facing = normal;
#if SKINNED
    ivec2 j = ivec2(jointIndices) * 3;
    mat3x4 skin = mat3x4(mix(joints[j.y], joints[j.x], traits.x), mix(joints[j.y + 1], joints[j.x + 1], traits.x),
                         mix(joints[j.y + 2], joints[j.x + 2], traits.x));
    point = vec4(point, 1.) * skin;
    facing = vec4(facing, 0.) * skin;
#endif
#if OUTLINE
    // A joint that shrinks to nothing takes its outline with it.
    point += facing / max(length(facing), .5) * (shape.x * traits.y);
#endif
    vec4 world = model * vec4(point, 1.);
#if SWAYING
    world.xyz += Wind(world.xyz) * traits.z;
#endif
#if CASTER
    gl_Position = sunProjection * world;
#else
    gl_Position = viewProjection * world;
    // A tint above 1 also lifts dark colours, so that a flash whitens the whole body.
    vColor = vec4(color.rgb * baseColor.rgb * tint.rgb + max(tint.rgb - 1., 0.) * .3, dot(fogPlane, world) * finish.z);
#endif
#if OUTLINE
    vColor.rgb *= INK;
#endif
#if BLENDED
    vAlpha = color.a * baseColor.a * min(tint.a, 1.);
#endif
#if LIT
    facing = normalMatrix * facing;
    facing *= inversesqrt(dot(facing, facing) + 1e-12);
    vLight = vec4(dot(facing, sun.xyz), facing.y, 0., traits.w);
#endif
#if LIT && FINE
    vLight.z = 1. - abs(dot(facing, normalize(eye.xyz - world.xyz)));
#endif
#if TEXTURED
    vUv = mix(uv, vec2(world.x + .5, .5 - world.z), shape.y) * mapping.xy + mapping.zw;
#endif
#if CHECKERED || WATER
    vGround = world.xz;
#endif
#if SHADOWED
    vShadow = vec4((sunProjection * vec4(world.xyz + facing * shape.z, 1.)).xyz * .5 + .5, dot(shadowPlane, world));
#endif
}
)";

constexpr std::string_view FRAGMENT = R"(
out vec4 pixel;
uniform vec4 foam;

#if SHADOWED
float Sunlight() {
    vec2 a = vec2(1.35, .55) / vec2(textureSize(shadowMap, 0)), b = vec2(-a.y, a.x);
    float sum = texture(shadowMap, vShadow.xyz + vec3(a, 0.)) + texture(shadowMap, vShadow.xyz - vec3(a, 0.)) +
                texture(shadowMap, vShadow.xyz + vec3(b, 0.)) + texture(shadowMap, vShadow.xyz - vec3(b, 0.));
    return max(sum * .25, min(vShadow.w, 1.));
}
#endif

#if WATER
// How much of the water's colour gives way to ripples and shore foam. It also mottles the colour.
float Ripples(inout vec3 color) {
    float time = eye.w;
    vec3 swell = texture(noise, vGround * .09 + time * vec2(.012, .008)).rgb;
    float wall = texture(noise, vGround * .2 + swell.gb * .2 - time * vec2(.008, .014)).r;
    color *= .92 + .16 * smoothstep(.3, .7, swell.g) + .07 * (1. - smoothstep(0., .5, wall));
    float width = (swell.b - .42) * .42;
    float white = .55 * (1. - smoothstep(width - .04, width + .02, wall));
    float shore = vLight.w + (swell.b - .5) * .3 * min(vLight.w * 4., 1.);
    float wave = fract(shore * 1.6 + time * .25);
    color += vLight.w * vec3(.1, .12, .04);
    white += smoothstep(.74, .78, shore) + smoothstep(.76, .8, wave) * smoothstep(0., .05, 1. - wave) * vLight.w;
#if FINE
    white += smoothstep(.7, .74, swell.b) * (1. - smoothstep(.02, .07, wall));
#endif
    return min(white, 1.) * foam.a;
}
#endif

#if LIT
vec3 Lit(vec3 color, float glow) {
    float sunny = smoothstep(0., .22, vLight.x);
#if SHADOWED
    sunny *= Sunlight();
#endif
    vec3 dark = shade.rgb * (.97 + .05 * vLight.y);
#if FINE
    // Shade deepens a colour instead of greying it.
    dark *= .7 + .34 * color / max(max(color.r, color.g), max(color.b, .01));
#endif
    vec3 lit = color * mix(dark, light.rgb * (.94 + .08 * vLight.x), sunny);
#if FINE && !WATER
    // Level ground is always seen at a slant, so it gets no rim.
    float rim = smoothstep(.55, .8, vLight.z) * (1. - smoothstep(.85, 1., vLight.y)) * (.65 + .35 * vLight.y);
    lit += (color * .6 + .4) * mix(horizon.rgb, light.rgb, sunny) * rim * finish.x;
#endif
    return mix(lit, color, glow);
}
#endif

void main() {
#if !CASTER
    vec3 color = vColor.rgb;
    float alpha = 1.;
#if BLENDED
    alpha = vAlpha;
#endif
#if TEXTURED
    vec4 texel = texture(picture, vUv);
    color *= texel.rgb / max(texel.a, 1e-3);
    alpha *= texel.a;
#endif
#if CHECKERED
    vec2 side = clamp((abs(fract(vGround * .5) - .5) - .25) * 60., -1., 1.);
    color *= 1. - finish.y * (.5 - .5 * side.x * side.y) * max(vLight.y, 0.);
#endif
#if WATER
    float white = Ripples(color);
    color = Lit(mix(color, foam.rgb, white), .3);
    alpha = mix(alpha, 1., white);
#elif LIT
    color = Lit(color, vLight.w);
#endif
    float fog = clamp(vColor.a, 0., 1.);
    color = mix(min(color, 1.), horizon.rgb * finish.w, fog * fog * (3. - 2. * fog));
#if BLENDED
    pixel = vec4(color, finish.w) * alpha;
#else
    pixel = vec4(color, 1.);
#endif
#endif
}
)";

}  // namespace

// The strings follow the field order of ShaderSource: shared, vertex, fragment.
const ShaderSource MESH_SHADER{SHARED, VERTEX, FRAGMENT};

}  // namespace vx::gl
