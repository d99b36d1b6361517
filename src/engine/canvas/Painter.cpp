/*
 * Draws the canvas items in the order given, leaving out those that are transparent or outside
 * their mask. Each graphic gets a short-lived `Painter`, which holds the clip on the list from its
 * constructor to its destructor. The shapes pass through `AddQuad`, where vertices take on the
 * matrix and tint before they reach the list.
 */
#include "engine/canvas/Painter.h"

#include "base/Log.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"

namespace vx {
namespace {

/// A rectangle without size, such as an emitter's, still counts while it lies inside the mask.
bool IsScrolledAway(const CanvasState& state) {
    const Vec2 shown = state.Bounds(state.rect).Within(state.clip).Size();
    return shown.x < 0 || shown.y < 0;
}

}  // namespace

void Painter::PaintAll(DrawList& list, std::span<const CanvasItem> items) {
    for (const CanvasItem& item : items) {
        Graphic* graphic = item.graphic;
        if (!graphic || item.state.tint.a <= 0 || graphic->Alpha() <= 0) continue;
        if (item.state.isMasked && IsScrolledAway(item.state)) continue;
        // Declared outside the `Catch`, so its destructor still pops the clip when `Draw` throws.
        Painter painter(list, item.state);
        Log::Catch(item.object->name, [&] { graphic->Draw(painter, item.state.rect); });
    }
}

Painter::Painter(DrawList& list, const CanvasState& state) : _list(list), _state(state), _matrix(state.matrix) {
    if (state.sinkScale != 1) {
        // Scales about `sinkCenter`, which stays put: with a centre at 100 and a scale of 0.9, 100
        // maps to 10 + 90 = 100. Multiplied from the left, it acts after the object's own matrix.
        _matrix = Trs(Vec3(state.sinkCenter * (1 - state.sinkScale), 0), NO_ROTATION, Vec3(state.sinkScale)) * _matrix;
    }
    if (state.isMasked) list.PushClip(state.clip);
}

Painter::~Painter() {
    if (_state.isMasked) _list.PopClip();
}

void Painter::AddQuad(Paint paint, std::array<DrawVertex, 4> corners) {
    if (_state.isGreyed) paint.grey = 1;
    for (DrawVertex& corner : corners) {
        // Depth is dropped: the z of a corner is not read, and the result lies at z 0.
        corner.position = {
            Vec2(_matrix[0]) * corner.position.x + Vec2(_matrix[1]) * corner.position.y + Vec2(_matrix[3]), 0};
        corner.color = corner.color * _state.tint;
    }
    _list.AddQuad(paint, corners);
}

void Painter::AddRect(const Paint& paint, const Rect& rect, const Color& color, const Rect& uv) {
    AddQuad(paint, {{{{rect.min, 0}, {uv.min.x, uv.max.y}, color},
                     {{rect.min.x, rect.max.y, 0}, uv.min, color},
                     {{rect.max, 0}, {uv.max.x, uv.min.y}, color},
                     {{rect.max.x, rect.min.y, 0}, uv.max, color}}});
}

}  // namespace vx
