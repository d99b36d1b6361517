#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace vx {

/// The way in which a partly filled image or bar grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows a sprite, or a flat colour without one. A sprite with borders is nine-sliced, any other stretched.
class Image : public Graphic {
public:
    /// Shows the whole sprite undistorted, as large as fits, in the middle.
    bool keepAspect = false;
    /// Multiplies the size of the borders. They also shrink by themselves when the rectangle is too small for them.
    float borderScale = 1;
    FillDirection fill = FillDirection::Right;
    bool grey = false;
    /// Adds light, for glows.
    bool additive = false;

    void Describe(Fields& f) override;
    void Draw(Painter& painter, const Rect& rect) const override;
    Vec2 PreferredSize(float widthLimit) const override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    /// The share of it that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

private:
    /// An image that was given no size takes its sprite's.
    void OnCreate() override;

    Asset<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace vx
