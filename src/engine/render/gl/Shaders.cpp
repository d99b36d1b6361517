/*
 * Holds the prelude that goes in front of every shader stage, and the sources for lists and for
 * the sky. The prelude gives them the Scene block and the three samplers. The list shader draws
 * flat coloured, textured or glyph triangles, and the sky shader fills the whole view from a
 * direction per pixel.
 */
#include "engine/render/gl/Shaders.h"

namespace vx::gl {

// The block must keep the order and types of SceneBlock. As it has only mat4 and vec4 members,
// std140 adds no padding between them. Shadow samplers have no default precision in GLSL ES, so
// theirs must be stated.
const std::string_view SHADER_PRELUDE = R"(
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
layout(std140) uniform Scene {
    mat4 viewProjection, sunProjection;
    vec4 eye, sun, fogPlane, shadowPlane, light, shade, zenith, horizon, cloud;
};
uniform sampler2D picture;
uniform sampler2D noise;
uniform sampler2DShadow shadowMap;
)";

// A glyph's texture holds a field that is compared with two edges, one for the fill and one for
// the outline. The ramp follows the field's change per pixel, so edges stay about equally sharp at
// any size; a field right on an edge gives .5. Where the fill is 0 and the outline 1, the
// outline's colour remains. GLYPHS wins over TEXTURED. Coverage scales only the alpha, so with
// premultiplied blending 1 covers what lies behind and 0 adds to it.
const ShaderSource LIST_SHADER{.shared = R"(
VARYING vec4 vColor;
VARYING vec4 vUvGreyCoverage;
#if GLYPHS
VARYING vec4 vOutline;
VARYING vec3 vEdges;
#endif
)",
                               .vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 style;
layout(location = 5) in float coverage;
uniform mat4 model;

void main() {
    gl_Position = model * vec4(position, 1.);
    vColor = color;
    vUvGreyCoverage = vec4(uv, style.w, coverage);
#if GLYPHS
    vOutline = outlineColor;
    vEdges = style.xyz;
#endif
}
)",
                               .fragment = R"(
out vec4 pixel;

void main() {
    vec4 color = vColor;
#if GLYPHS
    float field = texture(picture, vUvGreyCoverage.xy).r;
    float ramp = max(length(vec2(dFdx(field), dFdy(field))) * 1.1, 1e-3) + 2. * vEdges.z;
    vec2 inside = clamp((field - vEdges.xy) / ramp + .5, 0., 1.);
    color = color * inside.x + vOutline * (inside.y - inside.x);
#elif TEXTURED
    // The bias keeps pictures crisp when they are shown between two of their sizes.
    color *= texture(picture, vUvGreyCoverage.xy, -.4);
#endif
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(.3, .59, .11))), vUvGreyCoverage.z);
    pixel = vec4(color.rgb, color.a * vUvGreyCoverage.w);
}
)"};

// Vertex numbers 0 to 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that covers
// the view without a vertex buffer. Its y is negated because pictures are drawn upside down, and
// its depth is the farthest. A direction with y .5 is .0625 horizon colour, the rest zenith.
// Clouds lie in rows .15 high, so y .4 falls in row 2; only rows 0 to 4 have them, and higher rows
// turn faster and hold fewer. The dice depend only on the cell, so a cloud keeps its shape while
// it drifts.
const ShaderSource SKY_SHADER{.shared = "VARYING vec3 vDirection;",
                              .vertex = R"(
uniform mat4 model;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4. - 1.;
    gl_Position = vec4(corner.x, -corner.y, 1., 1.);
    vDirection = mat3(model) * vec3(corner, 1.);
}
)",
                              .fragment = R"(
out vec4 pixel;

#if CLOUDY
const float CLOUDS_IN_A_ROW = 15., ROW_HEIGHT = .15;

// The distance to a cloud of four puffs with a flat base.
float Puffs(vec2 p, float variety) {
    float d = min(length(p - vec2(-.1, .3)) - .42 - .08 * variety, length(p - vec2(.42, .16)) - .36 + .08 * variety);
    d = min(d, min(length(p - vec2(-.62, .1)) - .27, length(p - vec2(.8, .07)) - .2));
    float base = -.06 - p.y, blend = max(.16 - abs(d - base), 0.);
    return max(d, base) + blend * blend * 1.5;
}

// The sky is a grid that turns with the wind, with at most one cloud in a cell.
vec3 Clouded(vec3 color, vec3 direction) {
    float row = floor(direction.y / ROW_HEIGHT);
    float turn = atan(direction.x, direction.z + 1e-6) / 6.283185 + row * .37 + eye.w * sun.w * (1. + row) * .0004;
    float along = fract(turn) * CLOUDS_IN_A_ROW;
    vec4 dice = fract(vec4(.754, .569, .362, .871) * (floor(along) + row * 17. + 3.) * (floor(along) + 7.3));
    vec2 p = vec2((fract(along) - .35 - .3 * dice.x) * 2.8, fract(direction.y / ROW_HEIGHT) - .12 - .1 * dice.y);
    p *= vec2(dice.y > .5 ? -1. : 1., 1.) / (.55 + .35 * dice.z);
    float cover = (1. - smoothstep(-.02, .02, Puffs(p, dice.x))) * step(dice.w, cloud.a * (1.9 - .3 * row));
    float belly = smoothstep(-.06, 0., Puffs(p + vec2(.07, -.17), dice.x));
    vec3 puff = cloud.rgb * mix(vec3(1.), shade.rgb, belly * .3);
    return mix(color, puff, cover * smoothstep(-.02, .07, direction.y) * step(0., row) * step(row, 4.) * .95);
}
#endif

void main() {
    vec3 direction = normalize(vDirection);
    float lowness = 1. - max(direction.y, 0.);
    lowness *= lowness;
    vec3 color = mix(zenith.rgb, horizon.rgb, lowness * lowness);
#if CLOUDY
    color = Clouded(color, direction);
#endif
    pixel = vec4(color, 1.);
}
)"};

}  // namespace vx::gl
