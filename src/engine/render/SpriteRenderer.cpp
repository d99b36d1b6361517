/*
 * Draws a texture as one rectangle around its pivot. The matrix is settled first, then the
 * rectangle is tested against the view, and a list is requested from the queue if it may be seen.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Texture.h"

namespace vx {

VX_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
    f.Add("sprite", sprite);
    f.Add("color", color);
    f.Add("pixelsPerUnit", pixelsPerUnit);
    f.Add("pivot", pivot);
    f.Add("flipX", flipX);
    f.Add("faceCamera", faceCamera);
    f.Add("additive", additive);
    f.Add("order", order);
    f.Add("onTop", onTop);
}

void SpriteRenderer::Validate() const {
    Expect(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
}

Vec2 SpriteRenderer::Size() const {
    // A picture of 200 by 100 pixels at 100 pixels per unit measures 2 by 1.
    return sprite ? Vec2(sprite->Size()) / pixelsPerUnit : Vec2(0);
}

void SpriteRenderer::Draw(DrawQueue& queue) {
    if (!sprite || color.a <= 0) return;
    const Object& object = GetObject();
    Mat4 matrix = faceCamera ? Trs(Position(), queue.view.rotation, object.Scale()) : object.WorldMatrix();
    // Mirrors about the pivot, so a picture with its pivot at one edge swings to the other side.
    if (flipX) matrix[0] = -matrix[0];
    // A 2 by 1 picture with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    const Rect rect{-pivot * Size(), (1.0f - pivot) * Size()};
    if (!queue.view.Sees(Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(matrix))) return;

    DrawList& list = queue.InWorld(Position(), order, onTop);
    list.transform = matrix;
    list.AddRect({.texture = sprite.Get(), .additive = additive}, rect, color);
}

}  // namespace vx
