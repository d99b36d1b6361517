/*
 * Gathers painted triangles into batches by texture, while the picture still looks painted in the
 * order added. AddRect builds a quad for AddQuad, which hands two triangles to AddTriangles; there
 * the shape is cut to the innermost clip, given a batch by BatchFor and packed into its vertices.
 * Each batch notes the areas it paints, since these decide whether a later shape may slip in
 * before it. Batches past _batchCount are spares that keep their memory after Clear.
 */
#include "engine/render/DrawList.h"

namespace vx {
namespace {

/// Neighbouring shapes, such as the letters of a word, count as one area while that adds no more than this much room.
constexpr float MERGE_SLACK = 1.5f;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

bool Covers(const DrawList::Batch& batch, const Rect& area) {
    return Overlap(batch.extent, area) &&
           std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlap(other, area); });
}

// Needs at least one area, which BatchFor provides. Unit squares 0.5 apart have a union of 2.5,
// within 2 * 1.5 = 3, so they merge; 2 apart it is 4, and the new one stays separate.
void NoteArea(DrawList::Batch& batch, const Rect& area) {
    batch.extent = Union(batch.extent, area);
    Rect& last = batch.areas.back();
    if (const Rect both = Union(last, area); AreaOf(both) <= (AreaOf(last) + AreaOf(area)) * MERGE_SLACK) {
        last = both;
    } else {
        batch.areas.push_back(area);
    }
}

/// Turns the vertices of one paint into what the shaders read.
class Packer {
public:
    // The paint is held by reference and must outlive the packer. A dilate of 0.1 and an outline
    // width of 0.2 put the edge at 0.4 and the outline's edge at 0.2.
    explicit Packer(const Paint& paint)
        : _paint(paint),
          _style(Rgba8::From(
              {0.5f - paint.dilate, 0.5f - paint.dilate - paint.outlineWidth, paint.softness, paint.grey})) {}

    DrawList::Packed operator()(const DrawVertex& vertex) const {
        const float alpha = Clamp01(vertex.color.a);
        const Rgba8 color = Rgba8::From(vertex.color.WithAlpha(1) * alpha);
        const Color& outline = _paint.outlineColor;
        const Rgba8 edge = _paint.outlineWidth > 0 ? Rgba8::From(outline.WithAlpha(1) * (outline.a * alpha)) : color;
        return {vertex.position, vertex.uv, color, edge, _style, 1 - _paint.additive};
    }

private:
    const Paint& _paint;
    Rgba8 _style;
};

/// A triangle gains at most one corner from each side of a rectangle; the rest is room for rounding.
struct Polygon {
    std::array<DrawVertex, 16> corners;
    int count = 0;

    /// The part where `side * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const DrawVertex& a = corners[i];
            const DrawVertex& b = corners[(i + 1) % count];
            const float from = side * (a.position[axis] - limit), to = side * (b.position[axis] - limit);
            if (from >= 0) kept.corners[kept.count++] = a;
            // A corner right on the limit makes this 0: it is kept as it is, without a second one
            // in the same place.
            if (from * to >= 0) continue;
            // With limit 2 and side 1, an edge from 1 to 5 has from = -1 and to = 3, so t is 0.25
            // and the new corner lies at 2.
            const float t = from / (from - to);
            kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                                          Lerp(a.color, b.color, t)};
        }
        return kept;
    }
};

void AppendClipped(Polygon shape, const Rect& clip, const Packer& pack, std::vector<DrawList::Packed>& out) {
    for (const int axis : {0, 1}) shape = shape.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
    // The cut shape is convex, so a fan from corner 0 fills it: five corners give three triangles,
    // fewer than three give none.
    for (int i = 2; i < shape.count; ++i) {
        for (const int corner : {0, i - 1, i}) out.push_back(pack(shape.corners[corner]));
    }
}

}  // namespace

void DrawList::PushClip(const Rect& clip) {
    // Each entry already includes those below it, so the last one is enough. Clips that do not
    // meet leave a minimum above the maximum, which AddTriangles takes as nothing to show.
    _clips.push_back(_clips.empty() ? clip : Intersection(_clips.back(), clip));
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                            std::span<const std::uint16_t> indices) {
    if (indices.empty()) return;
    Rect whole{vertices[0].position, vertices[0].position};
    for (const DrawVertex& vertex : vertices) whole = Union(whole, {vertex.position, vertex.position});
    const Rect shown = _clips.empty() ? whole : Intersection(whole, _clips.back());
    if (shown.min.x > shown.max.x || shown.min.y > shown.max.y) return;

    const Packer pack(paint);
    std::vector<Packed>& out = BatchFor(paint.texture, shown).vertices;
    if (shown == whole) {
        for (const std::uint16_t index : indices) out.push_back(pack(vertices[index]));
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AppendClipped({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 3}, shown, pack,
                      out);
}

void DrawList::AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<std::uint16_t, 6> TWO_TRIANGLES{0, 1, 2, 0, 2, 3};
    AddTriangles(paint, corners, TWO_TRIANGLES);
}

void DrawList::AddRect(const Paint& paint, const Rect& rect, const Color& color, const Rect& uv) {
    AddQuad(paint, {{{{rect.min, 0}, {uv.min.x, uv.max.y}, color},
                     {{rect.min.x, rect.max.y, 0}, uv.min, color},
                     {{rect.max, 0}, {uv.max.x, uv.min.y}, color},
                     {{rect.max.x, rect.min.y, 0}, uv.max, color}}});
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Rect& area) {
    // From the newest back. The texture is compared before the overlap, because a batch paints its
    // own triangles in order and may overlap itself. Overlapping another texture ends the search,
    // as joining an older batch would put the shape beneath it.
    for (std::size_t i = _batchCount; i-- > 0;) {
        if (_batches[i].texture == texture) {
            NoteArea(_batches[i], area);
            return _batches[i];
        }
        if (Covers(_batches[i], area)) break;
    }
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.vertices.clear();
    batch.areas.assign(1, area);
    batch.extent = area;
    return batch;
}

void DrawList::Clear() {
    transform = Mat4(1);
    _batchCount = 0;
    _clips.clear();
}

}  // namespace vx
