#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace vx {

class Texture;

/// An unlit picture in the world, in its object's x-y plane or turned to each camera.
class SpriteRenderer : public Drawable {
public:
    Asset<Texture> sprite;
    Color color = WHITE;
    float pixelsPerUnit = 100;
    /// The point of the picture that lies at the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    bool flipX = false;
    bool faceCamera = false;
    float additive = 0;
    /// A higher order is drawn over a lower one, however far away it is.
    int order = 0;
    /// Solid things do not hide it.
    bool onTop = false;

    /// In the object's units.
    Vec2 Size() const;
    void Describe(Fields& f) override;
    void Validate() const override;
    void Draw(DrawQueue& queue) override;
};

}  // namespace vx
