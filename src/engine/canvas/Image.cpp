/*
 * Draws a sprite or flat colour either as a sector, for a round fill that is not full, or as nine
 * slices. Without borders the outer slices are empty and the middle one is the whole image, so
 * plain and sliced images share one path. A straight fill crops the slices to the part that is
 * shown.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/LayoutRule.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

// The smaller ratio decides: a square shape of 50 in 200 by 100 becomes 100 by 100 in the middle.
Rect Letterbox(const Rect& rect, Vec2 shape) {
    const Vec2 ratio = rect.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// The part of a rectangle that a straight fill covers.
Rect FilledPart(Rect rect, FillDirection direction, float amount) {
    // A quarter to the right of a bar 200 wide cuts 150 off its right side. The round directions
    // match none of the cases and leave the rectangle whole.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (direction == FillDirection::Right) rect.max.x -= missing.x;
    if (direction == FillDirection::Left) rect.min.x += missing.x;
    if (direction == FillDirection::Up) rect.max.y -= missing.y;
    if (direction == FillDirection::Down) rect.min.y += missing.y;
    return rect;
}

/// The four lines each way that cut a rectangle into nine, from the bottom left, and where they lie on the sprite.
struct Slices {
    std::array<Vec2, 4> lines;
    std::array<Vec2, 4> uv;
};

/// One factor for both axes keeps round corners round.
float FittingScale(const Rect& rect, const Insets& border, float scale) {
    for (const int axis : {0, 1}) {
        // An axis without borders sets no limit and would divide by zero. Borders of 30 and 30 in
        // a width of 40 shrink to two thirds.
        if (border.Total()[axis] > 0) scale = std::min(scale, rect.Size()[axis] / border.Total()[axis]);
    }
    return scale;
}

// Lines go up from the bottom while the sprite's vertical coordinate goes down from the top, hence
// the 1 at the first line. A left border of 20 on a sprite 100 wide ends at 0.2.
Slices Slice(const Rect& rect, const Insets& border, Vec2 spriteSize, float scale) {
    const Vec2 low = border.Low() / spriteSize;
    const Vec2 high = border.High() / spriteSize;
    return {{rect.min, rect.min + border.Low() * scale, rect.max - border.High() * scale, rect.max},
            {Vec2(0, 1), Vec2(low.x, 1 - low.y), Vec2(1 - high.x, high.y), Vec2(1, 0)}};
}

void PaintSlices(Painter& painter, const Paint& paint, const Color& color, const Slices& slices, const Rect& shown) {
    const auto& [lines, uv] = slices;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            const Rect part = cell.Within(shown);
            // Skips slices of missing borders too, whose zero size would be divided by below.
            if (part.IsEmpty()) continue;
            // Finds the place on the sprite from the uncut cell, so a partly shown slice is
            // cropped and not squeezed.
            const auto uvAt = [&](Vec2 point) {
                return glm::mix(Vec2(uv[x].x, uv[y].y), Vec2(uv[x + 1].x, uv[y + 1].y),
                                (point - cell.min) / cell.Size());
            };
            painter.AddRect(paint, part, color, {uvAt({part.min.x, part.max.y}), uvAt({part.max.x, part.min.y})});
        }
    }
}

/// Each eighth of a turn meets only one side of the rectangle, so it is a triangle; they are added a quarter at a time.
void PaintSector(Painter& painter, const Paint& paint, const Color& color, const Rect& rect, float turns, float side) {
    const auto vertex = [&](Vec2 offset) {
        return DrawVertex{{rect.Center() + offset * rect.Size(), 0}, {0.5f + offset.x, 0.5f - offset.y}, color};
    };
    const auto rim = [&](float turn) {
        // Stops at the filled share: for 0.3 the second quarter has its rim at 0.25, 0.3 and 0.3,
        // and its last triangle is flat.
        const float angle = 2 * PI * std::min(turn, turns);
        const Vec2 ray(side * std::sin(angle), std::cos(angle));
        // Dividing by the longer side pushes the point from a circle out to the edge of a square.
        // An eighth of a turn lands on the corner (0.5, 0.5).
        return vertex(ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (float turn = 0; turn < turns; turn += 0.25f) {
        painter.AddQuad(paint, {vertex({0, 0}), rim(turn), rim(turn + 0.125f), rim(turn + 0.25f)});
    }
}

}  // namespace

VX_REGISTER(Image);

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Add("sprite", _sprite);
    f.Add("keepAspect", keepAspect);
    f.Add("borderScale", borderScale);
    f.Add("fill", fill);
    f.Add("fillAmount", _fillAmount);
    f.Add("grey", grey);
    f.Add("additive", additive);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    // The sizes of this rectangle are divided by further on.
    if (rect.IsEmpty()) return;
    const Sprite* sprite = _sprite.Get();
    const Paint paint{sprite ? &sprite->GetTexture() : nullptr, additive ? 1.0f : 0, grey ? 1.0f : 0};
    const Vec2 size = sprite ? sprite->Size() : rect.Size();
    const Rect area = keepAspect ? Letterbox(rect, size) : rect;
    // Relies on the round directions standing last in FillDirection. A full round image goes on to
    // the slices below, where its borders count; a sector ignores them.
    if (fill >= FillDirection::Clockwise && _fillAmount < 1) {
        return PaintSector(painter, paint, GetColor(), area, _fillAmount, fill == FillDirection::Clockwise ? 1 : -1);
    }
    const Insets border = sprite && !keepAspect ? sprite->Border() : Insets();
    const float scale = FittingScale(area, border, borderScale);
    // A sliced bar gets shorter, keeping both ends, until they meet. From there on it is cut like any other image.
    const int axis = fill == FillDirection::Up || fill == FillDirection::Down ? 1 : 0;
    // The share of the length that both ends take. A bar of 200 with ends of 20 has 0.2: at half
    // full it is sliced as a bar of 100, at 0.1 it stays sliced as 40 and just the first 20 are
    // shown.
    const float ends = border.Total()[axis] * scale / area.Size()[axis];
    const Rect whole = ends > 0 ? FilledPart(area, fill, std::max(_fillAmount, ends)) : area;
    PaintSlices(painter, paint, GetColor(), Slice(whole, border, size, scale), FilledPart(area, fill, _fillAmount));
}

Vec2 Image::PreferredSize(float widthLimit) const {
    return _sprite ? _sprite->Size() : Graphic::PreferredSize(widthLimit);
}

void Image::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    // The preferred size comes from the sprite, so layouts that depend on it have to run again.
    LayoutRule::Invalidate(GetObject());
}

void Image::OnCreate() {
    const auto* transform = GetObject().Get<RectTransform>();
    // An image stretched to its parent may also have a zero SizeDelta, but its anchors span an
    // area, so it is left alone.
    if (transform && transform->SizeDelta() == Vec2(0) && transform->Anchors().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite) RectTransform::Of(GetObject()).SetSize(_sprite->Size());
}

}  // namespace vx
