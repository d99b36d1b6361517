/*
 * Draws an expanded picture by walking its tree and cutting it into runs that the rasteriser can
 * take as they are and elements that need a layer of their own. Each run is wrapped in the tags of
 * its ancestors and in the picture's gradients, so it is a full document by itself. The recursion
 * returns a finished layer with its effects applied, and the parent lays it over or inside what it
 * has drawn so far.
 */
#include "bake/pictures/Painter.h"

#include <utility>

#include "bake/pictures/SvgExpander.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr int LARGEST_SIDE = 4096;

bool NeedsLayer(const Element& element) {
    // Looks at descendants too, since an effect deep inside a group would be lost if the group
    // went to the rasteriser as text.
    return element.Has("data-bevel") || element.Has("data-outline") || element.Has("data-shadow") ||
           element.Has("data-inside") || std::ranges::any_of(element.children, NeedsLayer);
}

/// An effect is written as its size in pixels and, if it is not the ink, its colour.
struct Effect {
    float size = 0;
    Color color;
};

Effect ReadEffect(const Element& element, const std::string& name, const Color& ink) {
    // Without the attribute the size is 0, which AddEffects takes as no effect.
    if (!element.Has(name)) return {};
    const std::vector<std::string> words = Words(element.Get(name));
    Expect(words.size() == 1 || words.size() == 2, "line {}: {} takes a size and a colour", element.line, name);
    // A stand-alone element with just the first word lets Numbers parse it and report errors under
    // the same name and line. "5 #fff" gives size 5 and that colour; "5" alone gives the ink.
    const Element size{.tag = element.tag, .attributes = {{name, words[0]}}, .line = element.line};
    return {size.Numbers(name)[0], words.size() == 2 ? ParseShade(words[1]) : ink};
}

}  // namespace

Painter::Painter(const Element& picture, const Color& ink) : _picture(picture), _ink(ink) {
    const std::vector<float> width = picture.Numbers("width");
    const std::vector<float> height = picture.Numbers("height");
    const std::vector<float> box = picture.Numbers("viewBox");
    if (box.size() == 4) _size = Vec2(box[2], box[3]);
    // Width and height win over the viewBox when both are there, so a 160 by 160 viewBox can be
    // drawn at 80 by 80.
    if (width.size() == 1 && height.size() == 1) _size = Vec2(width[0], height[0]);
    Expect(std::min(_size.x, _size.y) > 0 && std::max(_size.x, _size.y) <= LARGEST_SIDE,
           "<svg> needs a viewBox, or a width and height, of 1 to {} pixels", LARGEST_SIDE);
}

Layer Painter::Paint() const {
    Element root{"svg", {{"width", fmt::to_string(_size.x)}, {"height", fmt::to_string(_size.y)}}};
    if (_picture.Has("viewBox")) root.attributes["viewBox"] = _picture.Get("viewBox");
    Element body = _picture;
    body.tag = "g";
    body.attributes.try_emplace("stroke-linejoin", "round");
    body.attributes.try_emplace("stroke-linecap", "round");
    // The first child must be the <defs> that SvgExpander::Picture puts there. It moves into the
    // opening text, so that every document rasterised below can refer to its gradients.
    body.children.erase(body.children.begin());
    return Paint(body, root.OpenTag() + _picture.children.front().Xml(), root.CloseTag());
}

Layer Painter::Paint(const Element& element, const std::string& before, const std::string& after) const {
    const std::string open = before + element.OpenTag();
    const std::string close = element.CloseTag() + after;
    // A group draws nothing itself, so it starts empty. Any other element is drawn here, without
    // its children.
    Layer layer = element.tag == "g" ? Layer(_size) : Layer::Rasterize(open + close, _size);
    std::string batch;
    const auto flush = [&] {
        if (!batch.empty()) layer.DrawOver(Layer::Rasterize(open + std::exchange(batch, "") + close, _size));
    };
    for (const Element& child : element.children) {
        if (!NeedsLayer(child)) {
            batch += child.Xml();
            continue;
        }
        // What was batched so far lies below this child, so it has to be drawn first to keep the
        // document's order.
        flush();
        const Layer top = Paint(child, open, close);
        child.Has("data-inside") ? layer.DrawInside(top) : layer.DrawOver(top);
    }
    flush();
    AddEffects(layer, element);
    return layer;
}

void Painter::AddEffects(Layer& layer, const Element& element) const {
    // The order matters: the bevel reads the edge of the bare shape, the outline then widens that
    // shape, and the shadow falls from both.
    if (const Effect bevel = ReadEffect(element, "data-bevel", _ink); bevel.size > 0) {
        layer.AddBevel(RoundToInt(bevel.size));
    }
    if (const Effect outline = ReadEffect(element, "data-outline", _ink); outline.size > 0) {
        layer.AddOutline(outline.size, outline.color);
    }
    // A shadow may have a negative size, which moves it up instead of down.
    if (const Effect shadow = ReadEffect(element, "data-shadow", _ink); shadow.size != 0) {
        layer.AddShadow(RoundToInt(shadow.size), shadow.color);
    }
}

}  // namespace vx::bake
