#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

namespace vx {

/// Text in the world, centred on its object and scaled with it. Its sizes are in hundredths of a unit.
class WorldLabel final : public Drawable, public TextBlock {
public:
    /// The room to wrap and shrink into; 0 along an axis leaves it free.
    Vec2 box{0};
    /// Otherwise it lies in its object's x-y plane, as on a sign, and reads when looking along +z.
    bool facesCamera = true;
    /// Nothing solid hides it.
    bool onTop = false;
    /// Among the things that are sorted by distance, a higher order is drawn later.
    int order = 0;

    WorldLabel();

    void Describe(Fields& f) override;
    void Draw(DrawQueue& queue) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color;
};

}  // namespace vx
