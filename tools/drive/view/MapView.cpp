/*
 * Draws a map layout in one of two ways, once its preview has been built. Without `at` it is a
 * plan from above, with ruler numbers along two edges and a word at each listed thing. With `at`
 * it is a sheet of views from the ground, one for each point, captioned with what the frame cost
 * to draw.
 */
#include "drive/view/MapView.h"

#include <sstream>

#include "engine/fields/Codec.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/text/Caption.h"
#include "map/preview/LayoutPreview.h"

namespace vx::drive {
namespace {

// In pixels; the plan's other side follows from the shape of the area.
constexpr float LONGEST_SIDE = 1600;
constexpr int RULER_STEP = 5;
constexpr double BUILD_SECONDS = 5;
constexpr Color RULER_COLOR{1, 1, 0.4f};
/// Of a camera given a `yaw`: about where a battle's cameras stand.
constexpr float EYE_HEIGHT = 1.6f;
constexpr float EYE_PITCH = 14;

/// The lists of a layout whose members are marked, with the word for them.
constexpr std::pair<std::string_view, std::string_view> MARKED[] = {{"npcDatas", "npc"},
                                                                    {"collectableBallDatas", "ball"},
                                                                    {"collectableChestDatas", "chest"},
                                                                    {"tpWaypointDatas", "warp"},
                                                                    {"breakableWallDatas", "wall"},
                                                                    {"foodSpawnerDatas", "food"},
                                                                    {"breakableChestDatas", "crate"},
                                                                    {"unlockableDoorDatas", "lock"},
                                                                    {"specialAreaDatas", ""}};

/// "X,Z/X,Z/..."
std::vector<Vec2> ParsePoints(const std::string& text) {
    // Brackets make each piece a JSON array: "3,4/5,6" is read as [3,4] and [5,6]. Empty text
    // gives no points.
    std::vector<Vec2> points;
    std::istringstream list(text);
    for (std::string point; std::getline(list, point, '/');)
        points.push_back(FromJson<Vec2>(Json::Parse("[" + point + "]")));
    return points;
}

Bitmap Plan(const LayoutPreview& preview, const ViewOptions& options) {
    const std::vector<Vec2> corners = ParsePoints(options.area);
    // Any number of corners other than two, including none, shows the whole layout.
    const Rect area = corners.size() == 2 ? Rect{corners[0], corners[1]} : preview.Extent();
    Expect(!area.IsEmpty(), "the area is empty");
    // Pixels per unit of the map: an area of 80 by 40 gives 20, and so a picture of 1600 by 800.
    // The check above keeps the divisor from being 0.
    const float scale = LONGEST_SIDE / std::max(area.Size().x, area.Size().y);
    Bitmap picture = preview.FromAbove(area, area.Size() * scale, options.pitch.value_or(65));
    const auto mark = [&](Vec2 point, std::string_view text, const Color& color) {
        // Rows count downwards while z grows upwards, so z is measured from the top edge. With
        // that area starting at 0,0, the point 10,30 lands on pixel 200,200.
        const Vec2 pixel = Vec2(point.x - area.min.x, area.max.y - point.y) * scale;
        const Vec2 half(50, 12);
        if (!area.Contains(point)) return;
        // The black copy, one pixel down and to the right, keeps the text legible on bright
        // ground. It has to be drawn first.
        DrawCaption(picture, text, {pixel - half + 1.0f, pixel + half + 1.0f}, 14, BLACK);
        DrawCaption(picture, text, {pixel - half, pixel + half}, 14, color);
    };

    for (int x = CeilToInt(area.min.x); x <= area.max.x; ++x) {
        // Dividing by the scale keeps the numbers 10 pixels from the edge, whatever the size of
        // the area.
        if (x % RULER_STEP == 0) mark({x, area.min.y + 10 / scale}, std::to_string(x), RULER_COLOR);
    }
    for (int z = CeilToInt(area.min.y); z <= area.max.y; ++z) {
        if (z % RULER_STEP == 0) mark({area.min.x + 12 / scale, z}, std::to_string(z), RULER_COLOR);
    }
    for (const auto& [list, word] : MARKED) {
        const Json* records = preview.Records().Find(list);
        // A list that the layout lacks counts as empty.
        for (const Json& record : records ? records->AsArray() : Json::Array{}) {
            const auto position = FromJson<Vec3>(record.Get("localPosition"));
            const Json* type = record.Find("specialArenaType");
            const Json* id = record.Find("id");
            // A record's own area type replaces the list's word, which is why that word may be
            // empty in MARKED. An npc with the id 7 reads "npc7".
            mark({position.x, position.z},
                 fmt::format("{}{}", type ? EnumName(FromJson<SpecialAreaType>(*type)) : word, id ? id->Dump() : ""),
                 WHITE);
        }
    }
    return picture;
}

}  // namespace

Bitmap ViewMap(Driver& driver, const std::string& layoutId, const ViewOptions& options) {
    const LayoutPreview preview(layoutId);
    // Both ways of drawing need the finished preview, so the wait comes before the choice.
    driver.WaitUntil([&] { return preview.IsReady(); }, BUILD_SECONDS);
    if (options.at.empty()) return Plan(preview, options);

    std::vector<Cell> cells;
    for (const Vec2& point : ParsePoints(options.at)) {
        // Pitch counts only together with yaw; without yaw the player's camera decides the view.
        Bitmap picture = options.yaw ? preview.FromEye({point.x, EYE_HEIGHT, point.y}, *options.yaw,
                                                       options.pitch.value_or(EYE_PITCH), Screen::Size())
                                     : preview.FromPlayer(point, Screen::Size());
        // Read right after the picture is taken, so the numbers belong to this point and not to
        // the next.
        const FrameStats& stats = Renderer::Stats();
        cells.push_back({std::move(picture), fmt::format("{}, {}: {} draws, {} triangles", point.x, point.y,
                                                         stats.draws, stats.triangles)});
    }
    return ContactSheet(cells, options.columns.value_or(4));
}

}  // namespace vx::drive
