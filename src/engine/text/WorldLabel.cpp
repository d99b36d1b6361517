/*
 * Draws a text block at its object's place in the world: it tests the view first, then takes a
 * draw list, gives it a transform and lets the inherited text code paint around the origin.
 */
#include "engine/text/WorldLabel.h"

#include "engine/canvas/Painter.h"
#include "engine/fields/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/text/Font.h"

namespace vx {
namespace {

constexpr float UNITS_PER_PIXEL = 0.01f;
/// No label reaches further from its object than this many of its own pixels.
constexpr float GREATEST_REACH = 500;

}  // namespace

VX_REGISTER(WorldLabel);

WorldLabel::WorldLabel() {
    SetFont(Asset<Font>("fonts/outline"));
}

void WorldLabel::Describe(Fields& f) {
    DescribeText(f);
    f.Add("color", _color);
    f.Add("box", box);
    f.Add("facesCamera", facesCamera);
    f.Add("onTop", onTop);
    f.Add("order", order);
}

void WorldLabel::Draw(DrawQueue& queue) {
    const Vec3 position = Position();
    const Vec3 scale = GetObject().Scale() * UNITS_PER_PIXEL;
    // The same reach along each axis needs no regard for rotation, and the absolute values keep
    // the box in order under a mirrored scale. At object scale 1 a box 800 wide gives 0.01 * 800 =
    // 8 units each way.
    const Vec3 reach(std::max(std::abs(scale.x), std::abs(scale.y)) * std::max({GREATEST_REACH, box.x, box.y}));
    if (!queue.view.Sees({position - reach, position + reach})) return;
    DrawList& list = queue.InWorld(position, order, onTop);
    list.transform = Trs(position, facesCamera ? queue.view.rotation : GetObject().Rotation(), scale);
    const CanvasState asItIs;
    Painter painter(list, asItIs);
    DrawText(painter, {-box / 2.0f, box / 2.0f}, _color);
}

}  // namespace vx
