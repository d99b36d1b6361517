/*
 * Draws a site from above as SVG text and turns that into a bitmap. DrawGround paints the cells as
 * terraces, DrawObstacles lays solid decor and houses over them, and DrawChart moves both from
 * world cells to pixels. Later shapes cover earlier ones, so the order in which the text is put
 * together decides what is seen.
 */
#include <map>
#include <ranges>

#include "bake/maps/Site.h"
#include "bake/pictures/Layer.h"

namespace vx::bake {
namespace {

constexpr int PIXELS_PER_CELL = 20;
/// The least width of decor that is drawn as a house.
constexpr float HOUSE_WIDTH = 2;

/// Below 1 darker, above it lighter.
std::string Shade(const Color& color, float light) {
    const Color shade = color * light;
    // Light above 1 can push a channel past its range, hence the clamping. Only the six colour
    // digits are kept.
    return "#" + Color{Clamp01(shade.r), Clamp01(shade.g), Clamp01(shade.b), 1}.Hex().substr(0, 6);
}

/// The drawing's y is the world's -z.
std::string Box(Vec2 center, Vec2 size, float rounding, const std::string& fill) {
    // SVG places a box by its top left corner: centre (2, 3) with size 1 by 1 starts at x 1.5, y
    // -3.5.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", center.x - size.x / 2,
                       -center.y - size.y / 2, size.x, size.y, rounding, fill);
}

/// Each height is a terrace with its rim showing to the south.
std::string DrawGround(const Grid& grid) {
    const Color water{0.3f, 0.72f, 0.96f, 1};
    // The map is ordered by height, so higher terraces are painted over lower ones.
    std::map<float, std::pair<std::string, std::string>> terraces;
    for (const Vec2i& at : grid.Bounds().Cells()) {
        const Cell& cell = grid[at];
        const Color& color = cell.ground->water ? water : cell.ground->color;
        auto& [rims, tops] = terraces[cell.surface];
        // The rim reaches 0.925 south of the centre and the top only 0.65, which leaves 0.275
        // showing there but just 0.075 on the other sides.
        rims += Box(Vec2(at) - Vec2(0, 0.1f), {1.45f, 1.65f}, 0.5f, Shade(color, 0.78f));
        tops += Box(at, Vec2(1.3f), 0.4f, Shade(color, 1 + 0.04f * static_cast<float>(cell.entry->level)));
    }
    std::string shapes;
    // All rims of a terrace come before its tops, so the tops hide the rims between neighbouring
    // cells.
    for (const auto& [height, terrace] : terraces) shapes += terrace.first + terrace.second;
    return shapes;
}

std::string DrawObstacles(const Site& site) {
    std::string shapes;
    // Reversed, the cells run from north to south, so a southern shape overlaps the one behind it.
    for (const Vec2i& at : site.grid.Bounds().Cells() | std::views::reverse) {
        const Cell& cell = site.grid[at];
        if (!cell.entry->solid || cell.entry->decor.empty() || cell.ground->water) continue;
        const Vec2 center = Vec2(at) + Vec2(at.y % 2 == 0 ? 0.22f : -0.22f, 0);
        shapes += Box(center, Vec2(1.3f), 0.65f, Shade(cell.ground->color, 0.6f));
        shapes += Box(center + Vec2(-0.05f, 0.12f), Vec2(1), 0.5f, Shade(cell.ground->color, 0.76f));
    }
    for (const auto& solid : site.layout.mapColliderDatas) {
        if (!solid.isFromDecor || solid.size.x < HOUSE_WIDTH || solid.size.z < HOUSE_WIDTH / 2) continue;
        const Vec2 center(solid.center.x, solid.center.z), size(solid.size.x, solid.size.z);
        shapes += Box(center, size + 0.3f, 0.4f, "#4a3560") + Box(center, size, 0.3f, "#fff1d6");
        // Two thirds of the depth, moved north by a sixth: on a house 3 deep the roof spans -0.5
        // to 1.5 and leaves the southern 1 as wall.
        shapes += Box(center + Vec2(0, size.y / 6), size * Vec2(1, 2 / 3.0f), 0.3f, "#f0604d");
    }
    return shapes;
}

}  // namespace

Bitmap DrawChart(const Site& site) {
    const CellRect& bounds = site.grid.Bounds();
    const Vec2i cells = bounds.Size(), pixels = cells * PIXELS_PER_CELL;
    // The half cell brings whole cells into view: the westernmost centre lands at 0.5 cells, which
    // is pixel 10.
    const std::string svg = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({}) translate({} {})">{}{}</g></svg>)svg", pixels.x,
        pixels.y, PIXELS_PER_CELL, 0.5 - bounds.min.x, 0.5 + bounds.max.y, DrawGround(site.grid), DrawObstacles(site));
    return Layer::Rasterize(svg, pixels).ToBitmap();
}

}  // namespace vx::bake
