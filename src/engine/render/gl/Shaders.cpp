#include "engine/render/gl/Shaders.h"

namespace vx::gl {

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

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.);
    float lowness = (1. - height) * (1. - height);
    vec3 color = mix(zenith.rgb, horizon.rgb, lowness * lowness);
#if CLOUDY
    vec2 place = direction.xz / (height + .32) * .3 + eye.w * vec2(.003, .001) * sun.w;
    float edge = .78 - .5 * cloud.a;
    float density = textureLod(noise, place, 0.).g - edge - .25 * (1. - smoothstep(0., .1, height));
    float above = textureLod(noise, place - normalize(direction.xz + 1e-5) * .016, 0.).g - edge;
    vec3 puff = cloud.rgb * mix(vec3(1.), mix(shade.rgb, vec3(1.), .6), smoothstep(0., .05, above - density));
    color = mix(color, puff, smoothstep(0., .025, density) * .92 * smoothstep(0., .08, height));
#endif
    pixel = vec4(color, 1.);
}
)"};

}  // namespace vx::gl
