#pragma once

#include "bake/pictures/Element.h"
#include "bake/pictures/Layer.h"

namespace vx::bake {

/// Draws an expanded picture. Plain shapes go to the rasteriser in batches; an element with an effect (data-bevel,
/// data-outline, data-shadow, data-inside) is drawn on a layer of its own.
class Painter {
public:
    /// Throws when the picture has no usable size.
    Painter(const Element& picture, const Color& ink);

    Vec2i Size() const { return _size; }
    Layer Paint() const;

private:
    /// `before` and `after` are the tags of the element's ancestors, whose attributes it inherits.
    Layer Paint(const Element& element, const std::string& before, const std::string& after) const;
    void AddEffects(Layer& layer, const Element& element) const;

    const Element& _picture;
    Color _ink;
    Vec2i _size{0};
};

}  // namespace vx::bake
