#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/models/Spine.h"
#include "base/Json.h"

namespace vx {
class Fields;
}

namespace vx::bake {

enum class ShapeKind { Group, Ball, Box, Cylinder, Cone, Drop, Tube, Torus, Lathe, Puff, Slab, Paint, Line, Socket };

/// What a shape takes over from the group or piece it is in, unless it says otherwise.
struct Style {
    Json color = "white";
    /// Relative to the model's outline width.
    float outline = 1;
    float glow = 0;
    float sway = 0;
    float detail = 1;
    /// The material slot; empty for the model's own material.
    std::string slot;
    /// The joints that it hangs from, from its start to its end.
    std::vector<std::string> joints;
};

/// One entry of a model's "shapes", as docs/content/models.md describes it.
struct Shape {
    /// Reads it strictly. What it does not set of its style is inherited.
    static Shape Parse(const Json& json, const Style& inherited);
    /// Whether a member of that name means something on a shape.
    static bool HasField(std::string_view name);

    bool IsPaint() const { return kind == ShapeKind::Paint || kind == ShapeKind::Line; }
    /// Whether it says where it ends, rather than which way it faces.
    bool HasEnds() const { return to || !path.empty(); }
    /// The point that it turns and scales about, and where a joint that it introduces has its pivot.
    Vec3 Origin() const;
    /// Its turn and scale about the origin.
    Mat4 Placement() const;
    /// The space inside a group or paint. With two ends, its y runs from 0 to 1 between them.
    Mat4 Axes() const;
    /// Where its z looks when its axis sets out in that direction.
    Vec3 Facing(const Vec3& direction) const;

    void Describe(Fields& f);

    ShapeKind kind = ShapeKind::Group;
    /// The value of the member that names the kind: radii, a size, an outline.
    Json form;
    Style style;
    std::string name;

    std::optional<Vec3> at, from, to, face, pivot;
    std::vector<Vec3> path;
    std::optional<float> length;
    Vec3 bend{0};
    Vec3 turn{0};
    Vec3 scale{1};

    Json on;
    std::vector<float> aim;
    Vec2 shift{0};
    std::optional<float> sink;
    float roll = 0;

    std::optional<Vec2> size;
    Json width = 0.004;
    std::optional<float> thick;
    float round = 0, square = 0, taper = 0, twist = 0, cup = 0, lumpy = 0;
    float flat = 1;
    float fat = 0.3f;
    float arc = 360;
    Vec2 cut{0, 1};
    Vec2 ribs{0};
    Vec2 zigzag{0};
    int sides = 0;
    bool facets = false, sharp = false, symmetric = false, soft = false, unmirrored = false;

    Json along;
    int stripes = 0;

    Json joint;
    std::string parent;
    Json::Array shapes, add;
};

/// A number or a list of numbers, as a list.
std::vector<float> Numbers(const Json& json);
/// A text or a list of texts, as a list.
std::vector<std::string> Names(const Json& json);
/// Reads [[x, y], [x, y, 1], ...], where a third number marks a sharp corner.
std::vector<Knot> Knots(const Json& json, bool allSharp);

}  // namespace vx::bake
