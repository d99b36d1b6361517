/*
 * Cuts the shown part of the repeated texture at whole numbers and paints one quad per tile, so no
 * quad's coordinates leave 0 to 1.
 */
#include "engine/canvas/TextureView.h"

#include "engine/canvas/Painter.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

constexpr float MOST_REPEATS = 64;

}  // namespace

VX_REGISTER(TextureView);

void TextureView::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Add("texture", texture);
    f.Add("uvOffset", uvOffset);
    f.Add("uvSize", uvSize);
    f.Add("tileSize", tileSize);
}

void TextureView::Draw(Painter& painter, const Rect& rect) const {
    // Beyond the cap each repeat is drawn larger, which holds the loops below to 65 tiles a side.
    const Vec2 repeats = glm::min(tileSize.x > 0 && tileSize.y > 0 ? rect.Size() / tileSize : uvSize, MOST_REPEATS);
    // Whole textures in the offset change nothing. An offset of 0.25 with a size of 1 shows 0.25
    // to 1.25: three quarters of one tile, then a quarter of the next.
    const Rect shown{glm::fract(uvOffset), glm::fract(uvOffset) + repeats};
    if (!texture || shown.IsEmpty()) return;
    const auto place = [&](Vec2 uv) { return rect.min + (uv - shown.min) / repeats * rect.Size(); };
    for (Vec2 tile(0); tile.y < shown.max.y; ++tile.y) {
        for (tile.x = 0; tile.x < shown.max.x; ++tile.x) {
            const Rect part = shown.Within({tile, tile + 1.0f});
            const Vec2 low = part.min - tile;
            const Vec2 high = part.max - tile;
            painter.AddRect({texture.Get()}, {place(part.min), place(part.max)}, GetColor(),
                            {{low.x, 1 - high.y}, {high.x, 1 - low.y}});
        }
    }
}

}  // namespace vx
