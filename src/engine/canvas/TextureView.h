#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/Graphic.h"

namespace vx {

class Texture;

/// Shows a texture, such as what a camera draws, or repeats it as a pattern.
class TextureView : public Graphic {
public:
    Asset<Texture> texture;
    /// The part shown, in whole textures from the bottom left. Beyond 0 to 1 the texture repeats.
    Vec2 uvOffset{0};
    Vec2 uvSize{1};
    /// When set, replaces `uvSize`: each repeat is this large, whatever the rectangle's shape.
    Vec2 tileSize{0};

    void Describe(Fields& f) override;
    void Draw(Painter& painter, const Rect& rect) const override;
};

}  // namespace vx
