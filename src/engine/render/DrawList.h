#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vx {

class Texture;

struct DrawVertex {
    Vec3 position{0};
    /// (0, 0) is the texture's top left.
    Vec2 uv{0};
    Color color = WHITE;
};

/// What triangles are filled with. Only a change of texture costs a draw.
struct Paint {
    /// Null for plain colour. It must stay alive until the frame is drawn.
    const Texture* texture = nullptr;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;
    /// 1 drains all colour, as for something disabled.
    float grey = 0;

    // For a DistanceField texture. Distances are in the texture's values from 0 to 1, where the edge is at 0.5.
    /// Moves the edge outwards, for bold text.
    float dilate = 0;
    /// A band outside the edge. Its colour's alpha is multiplied by the vertex's.
    float outlineWidth = 0;
    Color outlineColor = BLACK;
    /// Blurs the edge. A shadow is the same glyph added first, offset and soft.
    float softness = 0;
};

/// Unlit, two-sided triangles that look as if painted in the order added. To save draws, a shape joins an earlier batch
/// of its texture whenever it overlaps, in x and y, nothing that was added in between.
class DrawList {
public:
    /// A vertex as the shaders read it. The colours are premultiplied.
    struct Packed {
        Vec3 position;
        Vec2 uv;
        Rgba8 color;
        Rgba8 outlineColor;
        /// The edge, the outline's edge, the softness and the greyness.
        Rgba8 style;
        float coverage;
    };

    struct Batch {
        const Texture* texture = nullptr;
        /// Three for each triangle.
        std::vector<Packed> vertices;
        std::vector<Rect> areas;
        Rect extent;
    };

    /// Takes positions to the world, or for a flat list to pixels. It applies to the whole list, after clipping.
    Mat4 transform{1};

    /// Cuts what follows to a rectangle in x and y, and to those already pushed. It costs no draw.
    void PushClip(const Rect& clip);
    void PopClip();

    /// Three indices for each triangle.
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices);
    /// The corners go round the quad.
    void AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners);
    /// With y up, so the top left of `rect` shows `uv.min`.
    void AddRect(const Paint& paint, const Rect& rect, const Color& color = WHITE, const Rect& uv = {{0, 0}, {1, 1}});

    std::span<const Batch> Batches() const { return std::span(_batches).first(_batchCount); }
    /// Empties it and keeps its memory.
    void Clear();

private:
    Batch& BatchFor(const Texture* texture, const Rect& area);

    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::vector<Rect> _clips;
};

}  // namespace vx
