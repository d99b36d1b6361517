/*
 * Joins pictures into one sheet of rows and columns. Each caption is rendered as a small picture
 * in a studio of its own, then pasted below its cell.
 */
#include "drive/view/Sheet.h"

#include "engine/model/Studio.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldLabel.h"

namespace vx::drive {
namespace {

constexpr int CAPTION_HEIGHT = 24;
constexpr int GAP = 2;
constexpr float LABEL_UNITS = 100;
constexpr float OUT_OF_SIGHT = -200;
constexpr Color PAPER{0.16f, 0.17f, 0.25f};

Bitmap Caption(const std::string& text, int width) {
    Studio studio;
    Camera& camera = studio.GetCamera();
    camera.orthographic = true;
    // Half the height of the view in world units, 0.12 here, so that one unit of the label covers
    // one pixel.
    camera.orthographicSize = CAPTION_HEIGHT / LABEL_UNITS / 2;
    camera.background = PAPER;
    // Well away from whatever another studio is showing.
    studio.Stage().SetPosition(UP * OUT_OF_SIGHT);
    camera.GetObject().SetLocalPosition(-FORWARD);
    WorldLabel& label = Object::Create("Caption", &studio.Stage()).Add<WorldLabel>();
    label.SetStyle({.size = 15, .minSize = 8, .wrap = false, .literal = true});
    label.box = Vec2(width, CAPTION_HEIGHT);
    label.SetText(text);
    return studio.Capture({width, CAPTION_HEIGHT});
}

// Copies row by row without clipping, so the picture must fit on the sheet at that corner.
void Paste(Bitmap& sheet, const Bitmap& picture, Vec2i corner) {
    for (int y = 0; y < picture.size.y; ++y)
        std::copy_n(&picture.At(0, y), picture.size.x, &sheet.At(corner.x, corner.y + y));
}

}  // namespace

Bitmap ContactSheet(const std::vector<Cell>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    columns = std::min(columns, count);
    // The first picture sets the grid, so the others must match its size. An empty list throws
    // here, before the division by columns.
    const Vec2i picture = cells.at(0).picture.size;
    const Vec2i pitch = picture + Vec2i(GAP, CAPTION_HEIGHT);
    // Rounds the rows up: 5 pictures of 320 by 320 in 4 columns make 2 rows, a sheet of 1288 by
    // 688.
    Bitmap sheet(pitch * Vec2i(columns, (count + columns - 1) / columns), Rgba8::From(PAPER));
    for (int i = 0; i < count; ++i) {
        const Vec2i corner = pitch * Vec2i(i % columns, i / columns) + Vec2i(GAP / 2, 0);
        Paste(sheet, cells[i].picture, corner);
        Paste(sheet, Caption(cells[i].caption, picture.x), corner + Vec2i(0, picture.y));
    }
    return sheet;
}

}  // namespace vx::drive
