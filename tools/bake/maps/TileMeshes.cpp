/*
 * Builds ground tiles one unit wide, centred on the origin, as triangle meshes. Each public
 * function fills a TileBuilder with polygons and ends with Finish, which lays the side triangles
 * after the top ones. An edge tile is made of patches: Cross finds where a patch's outline leaves
 * the tile, Outline joins two such crossings, SideProfile lists the strips of the slope below, and
 * AddStrip sweeps each strip along the outline. The top polygon and the first strip work out the
 * same inner rim, so their vertices merge.
 */
#include "bake/maps/TileMeshes.h"

#include "bake/maps/Grid.h"

namespace vx::bake {
namespace {

using Corner = EdgeShape::Corner;

// The order runs around the tile, so (i + 1) % 4 and (i + 3) % 4 are a corner's neighbours.
// EdgeShape::corners is looked up with the same index and must keep this order.
const std::array<Vec2, 4> CORNERS = {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)};
constexpr int CURVE_SEGMENTS = 4;
/// Where a Bézier curve's handles make a quarter circle.
constexpr float ROUND_HANDLE = 0.56f;
// The share of a tile's side, measured from the inside corner, at which the outline crosses if
// that corner is Covered. An Own corner puts the crossing in the middle.
constexpr float COVERED_REACH = 0.32f;
constexpr float WAVINESS = 0.03f;
constexpr float SQUARE_CORNER = 0.06f;
constexpr float RIM_WIDTH = 0.055f;
constexpr float RIM_DEPTH = 0.035f;
constexpr float OVERHANG_DEPTH = 0.12f;
constexpr float FOAM_WIDTH = 0.13f;
constexpr int STEPS = 4;

Color Darker(const Color& color, float factor) {
    return (color * factor).WithAlpha(1);
}
Color EdgeColor(const GroundKind& ground) {
    return ground.edge.value_or(Darker(ground.color, 0.84f));
}
Vec3 Raised(Vec2 point, float y) {
    return {point.x, y, point.y};
}

Vertex MakeVertex(const Vec3& position, const Vec3& normal, const Color& color) {
    return {
        .position = position, .normal = normal, .uv = Vec2(position.x, position.z) + 0.5f, .color = Rgba8::From(color)};
}

class TileBuilder {
public:
    enum Part { TOP, SIDE };

    /// A convex polygon, or one that is all in sight of its first vertex. Its winding follows the normals.
    void AddFan(Part part, const std::vector<Vertex>& polygon) {
        // The triangle's own normal is compared with the vertex normals, and b and c change places
        // when the two disagree. A polygon can thus be listed either way round: (0,0,0), (1,0,0),
        // (1,0,1) has the cross product (0,-1,0), so with normals that point up it is stored as a,
        // c, b.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            const Vertex &a = polygon[0], &b = polygon[i - 1], &c = polygon[i];
            const float facing =
                glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal);
            for (const Vertex* vertex : {&a, facing > 0 ? &b : &c, facing > 0 ? &c : &b})
                _indices[part].push_back(IndexOf(*vertex));
        }
    }

    void AddQuad(Part part, const Vec3& corner, const Vec3& u, const Vec3& v, const Vec3& normal, const Color& color) {
        AddFan(part, {MakeVertex(corner, normal, color), MakeVertex(corner + u, normal, color),
                      MakeVertex(corner + u + v, normal, color), MakeVertex(corner + v, normal, color)});
    }

    // Moves the vertices and indices out, so a builder is good for one mesh. The first sub-mesh is
    // there even when it is empty; the second needs at least one side triangle.
    Mesh Finish() {
        const auto tops = static_cast<std::uint32_t>(_indices[TOP].size());
        const auto sides = static_cast<std::uint32_t>(_indices[SIDE].size());
        std::vector<SubMesh> subMeshes = {{0, tops}};
        if (sides > 0) subMeshes.push_back({tops, sides});
        _indices[TOP].insert(_indices[TOP].end(), _indices[SIDE].begin(), _indices[SIDE].end());
        return Mesh(std::move(_vertices), std::move(_indices[TOP]), std::move(subMeshes));
    }

private:
    // Reuses an earlier vertex with the same position, normal and colour. The uv follows from the
    // position and needs no test; glow and sway are not compared, so a match keeps those of the
    // vertex that came first.
    std::uint32_t IndexOf(const Vertex& vertex) {
        const auto known = std::ranges::find_if(_vertices, [&](const Vertex& other) {
            return other.position == vertex.position && other.normal == vertex.normal && other.color == vertex.color;
        });
        const auto index = static_cast<std::uint32_t>(known - _vertices.begin());
        if (known == _vertices.end()) _vertices.push_back(vertex);
        return index;
    }

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices[2];
};

/// Where the ground's outline meets the side of the tile between a corner inside it and one outside.
struct Crossing {
    Vec2 point;
    Vec2 inwards;
};

// The two corners must be neighbours: then from + to has length 1 and points out through the side
// they share. South-west and south-east give (0, -1), hence inwards (0, 1).
Crossing Cross(const EdgeShape& shape, int inside, int outside) {
    const Vec2 from = CORNERS[inside], to = CORNERS[outside];
    return {glm::mix(from, to, shape.corners[inside] == Corner::Own ? 0.5f : COVERED_REACH), -(from + to)};
}

struct OutlinePoint {
    Vec2 point;
    Vec2 outwards;
};

// Runs with the patch on its left, which is why rightOf gives the outward direction. With just the
// south-west corner inside, as Own, it goes from (0, -0.5) to (-0.5, 0) around a bend at (0, 0).
std::vector<OutlinePoint> Outline(const Crossing& from, const Crossing& to, bool square) {
    const auto rightOf = [](Vec2 direction) { return Normalized(Vec2(direction.y, -direction.x)); };
    const bool isStraight = from.inwards == -to.inwards;
    const Vec2 bend = from.point + from.inwards * glm::dot(to.point - from.point, from.inwards);
    const OutlinePoint first{from.point, rightOf(from.inwards)}, last{to.point, rightOf(-to.inwards)};
    if (square && isStraight) return {first, last};
    if (square) {
        return {first,
                {bend - from.inwards * SQUARE_CORNER, first.outwards},
                {bend - to.inwards * SQUARE_CORNER, last.outwards},
                last};
    }

    const Vec2 a = isStraight ? from.point + from.inwards / 3.0f : glm::mix(from.point, bend, ROUND_HANDLE);
    const Vec2 b = isStraight ? to.point + to.inwards / 3.0f : glm::mix(to.point, bend, ROUND_HANDLE);
    std::vector<OutlinePoint> outline;
    for (int i = 0; i <= CURVE_SEGMENTS; ++i) {
        const float t = static_cast<float>(i) / CURVE_SEGMENTS;
        // De Casteljau's steps: the curve's point lies between early and late, and the line
        // through them is its tangent. At both ends the tangent is square to the tile's side, so
        // the normal runs along that side and the rim's offset stays on the tile's border.
        const Vec2 early = glm::mix(glm::mix(from.point, a, t), glm::mix(a, b, t), t);
        const Vec2 late = glm::mix(glm::mix(a, b, t), glm::mix(b, to.point, t), t);
        const Vec2 outwards = rightOf(late - early);
        // The sine is 0 at both ends, so the wave leaves the crossings in place. The five points
        // of a straight outline shift by 0, 0.03, 0, -0.03 and 0.
        outline.push_back(
            {glm::mix(early, late, t) + outwards * (isStraight ? WAVINESS * std::sin(2 * PI * t) : 0), outwards});
    }
    return outline;
}

/// A point of the side's cross-section: how far out from the outline, and how far down.
struct ProfilePoint {
    float out;
    float depth;
    Color color;
    /// The y of its normal.
    float upness = 0;
};

using Strip = std::pair<ProfilePoint, ProfilePoint>;

std::vector<Strip> SideProfile(const GroundKind& ground, float drop) {
    const Color edge = EdgeColor(ground);
    const ProfilePoint rim{0, std::min(drop, RIM_DEPTH), edge, 0.7f};
    std::vector<Strip> strips = {{{-RIM_WIDTH, 0, ground.color, 1}, rim}};
    float depth = rim.depth;
    if (drop > OVERHANG_DEPTH && !ground.square) {
        depth = OVERHANG_DEPTH;
        strips.emplace_back(rim, ProfilePoint{0, depth, Darker(edge, 0.85f)});
    }
    for (std::size_t band = 0; depth < drop; ++band) {
        const Color color = ground.side.empty() ? Darker(edge, 0.85f) : ground.side[band % ground.side.size()];
        // A last band that does not fit is cut at the drop, and its lower edge moves in
        // proportion, which keeps the slope of a full band. With a drop of 0.5, natural bands of
        // 0.25 start at 0.12 and 0.37; the second has a share of 0.52 and ends at out = -0.0192.
        // The loop relies on a bandHeight above 0 to advance.
        const float share = std::min((drop - depth) / ground.bandHeight, 1.0f);
        // Natural bands lean outwards, each tucked in under the one above.
        const ProfilePoint top =
            ground.square ? ProfilePoint{0, depth, color} : ProfilePoint{-0.04f, depth, Darker(color, 0.82f), 0.1f};
        depth += ground.bandHeight;
        strips.emplace_back(
            top, ProfilePoint{top.out * (1 - share), std::min(depth, drop), Lerp(top.color, color, share), top.upness});
    }
    return strips;
}

void AddStrip(TileBuilder& tile, const std::vector<OutlinePoint>& outline, const Strip& strip, float glow = 0) {
    const auto vertex = [&](const OutlinePoint& at, const ProfilePoint& profile) {
        // The root is what a unit normal has left for its horizontal part: an upness of 0.7 leaves
        // about 0.71.
        const Vec3 normal = Raised(at.outwards * std::sqrt(1 - profile.upness * profile.upness), profile.upness);
        Vertex made = MakeVertex(Raised(at.point + at.outwards * profile.out, -profile.depth), normal, profile.color);
        made.glow = glow;
        // The foam's inner edge has a negative out and stays still, while its outer edge sways.
        made.sway = profile.out > 0 ? glow : 0;
        return made;
    };
    for (std::size_t i = 1; i < outline.size(); ++i) {
        // A strip that starts at depth 0 is the rim, which belongs to the top's material.
        tile.AddFan(strip.first.depth == 0 ? TileBuilder::TOP : TileBuilder::SIDE,
                    {vertex(outline[i - 1], strip.first), vertex(outline[i], strip.first),
                     vertex(outline[i], strip.second), vertex(outline[i - 1], strip.second)});
    }
}

/// The patch over `count` neighbouring corners from `first` on.
void AddPatch(TileBuilder& tile, const GroundKind& ground, const EdgeShape& shape, int first, int count) {
    const int last = (first + count - 1) % 4;
    const auto outline =
        Outline(Cross(shape, last, (last + 1) % 4), Cross(shape, first, (first + 3) % 4), ground.square);

    std::vector<Vertex> top;
    for (int i = 0; i < count; ++i) top.push_back(MakeVertex(Raised(CORNERS[(first + i) % 4], 0), UP, ground.color));
    for (const OutlinePoint& at : outline)
        top.push_back(MakeVertex(Raised(at.point - at.outwards * RIM_WIDTH, 0), UP, ground.color));
    // The fan's first vertex must see the whole polygon. With three corners inside, the outline
    // bulges in from the fourth, so the middle corner, opposite the bulge, becomes the first.
    std::rotate(top.begin(), top.begin() + (count - 1) / 2, top.end());
    tile.AddFan(TileBuilder::TOP, top);

    for (const Strip& strip : SideProfile(ground, shape.drop)) AddStrip(tile, outline, strip);
    if (!shape.standsInWater) return;
    const float waterline = shape.drop - 0.02f;
    AddStrip(tile, outline, {{-RIM_WIDTH, waterline, WHITE, 1}, {FOAM_WIDTH, waterline, {0.82f, 0.95f, 1}, 1}}, 1);
}

}  // namespace

Mesh PlainTile(const GroundKind& ground) {
    TileBuilder tile;
    tile.AddQuad(TileBuilder::TOP, Raised(CORNERS[0], 0), RIGHT, FORWARD, UP, ground.color);
    return tile.Finish();
}

// A patch starts at an inside corner whose predecessor is outside, so two opposite corners give
// two patches. That outside corner also ends the count. If all four corners are alike, no patch
// starts and the mesh is empty.
Mesh EdgeTile(const GroundKind& ground, const EdgeShape& shape) {
    const auto isInside = [&](int corner) { return shape.corners[corner % 4] != Corner::Outside; };
    TileBuilder tile;
    for (int first = 0; first < 4; ++first) {
        if (!isInside(first) || isInside(first + 3)) continue;
        int count = 1;
        while (isInside(first + count)) ++count;
        AddPatch(tile, ground, shape, first, count);
    }
    return tile.Finish();
}

Mesh StepsTile(const GroundKind& ground) {
    constexpr float TREAD = 1.0f / STEPS;
    constexpr float RISE = LEVEL_HEIGHT / STEPS;
    const Color riser = Darker(EdgeColor(ground), 0.9f);
    TileBuilder tile;
    for (int step = 0; step < STEPS; ++step) {
        // The last tread reaches over the rim of the ground above.
        const Vec3 run = FORWARD * (step == STEPS - 1 ? TREAD + 2 * RIM_WIDTH : TREAD);
        // The extra 0.004 lifts the last tread just above the ground it reaches over, so that the
        // two surfaces do not share a plane.
        const Vec3 height = UP * (RISE * static_cast<float>(step + 1) + 0.004f);
        const Vec3 foot(-0.5f, 0, TREAD * static_cast<float>(step) - 0.5f);
        tile.AddQuad(TileBuilder::TOP, foot + height, RIGHT, run, UP, ground.color);
        // The sides start one rise below the tile's ground and go up to the tread, so each step is
        // closed down past its foot. Its back and underside are left open.
        tile.AddQuad(TileBuilder::SIDE, foot - UP * RISE, RIGHT, height + UP * RISE, -FORWARD, riser);
        tile.AddQuad(TileBuilder::SIDE, foot - UP * RISE, run, height + UP * RISE, -RIGHT, riser);
        tile.AddQuad(TileBuilder::SIDE, foot - UP * RISE + RIGHT, run, height + UP * RISE, RIGHT, riser);
    }
    return tile.Finish();
}

}  // namespace vx::bake
