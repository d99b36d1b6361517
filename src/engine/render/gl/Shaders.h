#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vx::gl {

/// The switches of a shader's variants. Each is a macro of the same name in its source.
enum Variant : unsigned {
    SKINNED = 1 << 0,
    SWAYING = 1 << 1,
    TEXTURED = 1 << 2,
    LIT = 1 << 3,
    FINE = 1 << 4,
    SHADOWED = 1 << 5,
    CHECKERED = 1 << 6,
    WATER = 1 << 7,
    OUTLINE = 1 << 8,
    CASTER = 1 << 9,
    BLENDED = 1 << 10,
    GLYPHS = 1 << 11,
    CLOUDY = 1 << 12,
};
inline constexpr std::string_view VARIANT_NAMES[] = {"SKINNED",  "SWAYING",   "TEXTURED", "LIT",     "FINE",
                                                     "SHADOWED", "CHECKERED", "WATER",    "OUTLINE", "CASTER",
                                                     "BLENDED",  "GLYPHS",    "CLOUDY"};

/// What all shaders know of the view: their uniform block `Scene`.
struct SceneBlock {
    Mat4 viewProjection;
    Mat4 sunProjection;
    /// The camera's position, and the time.
    Vec4 eye;
    /// Towards the sun, and the strength of the wind.
    Vec4 sun;
    /// Planes that give, for a point, the thickness of the fog and how far shadows have faded.
    Vec4 fogPlane;
    Vec4 shadowPlane;
    Color light;
    Color shade;
    Color zenith;
    Color horizon;
    /// The alpha is the share of the sky they cover.
    Color cloud;
};

struct ShaderSource {
    /// Goes in front of both stages. It declares what passes between them as VARYING.
    std::string_view shared;
    std::string_view vertex;
    std::string_view fragment;
};

extern const std::string_view SHADER_PRELUDE;
extern const ShaderSource MESH_SHADER;
extern const ShaderSource LIST_SHADER;
extern const ShaderSource SKY_SHADER;

}  // namespace vx::gl
