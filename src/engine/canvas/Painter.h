#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/render/DrawList.h"

namespace vx {

struct CanvasItem;

/// A DrawList as one graphic sees it: shapes are given in the object's own space, and get the pose, tint, greyness and
/// masks that it inherits.
class Painter {
public:
    static void PaintAll(DrawList& list, std::span<const CanvasItem> items);

    Painter(DrawList& list, const CanvasState& state);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The corners go round the quad.
    void AddQuad(Paint paint, std::array<DrawVertex, 4> corners);
    /// The top left of `rect` shows `uv.min`.
    void AddRect(const Paint& paint, const Rect& rect, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});

private:
    DrawList& _list;
    const CanvasState& _state;
    Mat4 _matrix;
};

}  // namespace vx
