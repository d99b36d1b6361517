/*
 * Keeps a text with its style and derives the shaped text, the layout and the mesh from them on
 * demand. A setter that really changes something drops all three and then calls OnTextChanged.
 * Drawing goes through Shaped, LaidOut and the mesh, in that order. Layout and mesh belong to the
 * last box asked about, so switching between boxes makes them anew each time.
 */
#include "engine/text/TextBlock.h"

#include "base/Utf8.h"
#include "engine/fields/Fields.h"
#include "engine/text/TextMesh.h"

namespace vx {

/// Each stage is made from the one before, when it is first needed.
struct TextBlock::Cache {
    ShapedText text;
    // Empty until the first layout, and so unequal to whatever box comes first.
    std::optional<Rect> box = {};
    TextLayout layout = {};
    std::optional<TextMesh> mesh = {};
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::DescribeText(Fields& f) {
    f.Add("text", _text);
    _style.Describe(f);
    f.Operation("SetText", this, &TextBlock::SetText);
}

void TextBlock::SetText(std::string text) {
    // Setting the same text again, even in each frame, keeps the cache and notifies nobody.
    if (text == _text) return;
    _text = std::move(text);
    // Goes before the notification, so that an override that measures at once gets the new text.
    _cache.reset();
    OnTextChanged();
}

std::string TextBlock::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : _style.literal ? ParseLiteral(_text) : ParseMarkup(_text)) {
        if (!character.sprite) codes += character.code;
    }
    return EncodeUtf8(codes);
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _cache.reset();
    OnTextChanged();
}

void TextBlock::SetFont(const Asset<Font>& font) {
    TextStyle style = _style;
    if (font) style.font = font;
    SetStyle(style);
}

void TextBlock::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

void TextBlock::SetSprites(const Asset<SpriteSet>& sprites) {
    TextStyle style = _style;
    style.sprites = sprites;
    SetStyle(style);
}

int TextBlock::CharacterCount() const {
    return static_cast<int>(Shaped().text.characters.size());
}

Vec2 TextBlock::Measure(float widthLimit) const {
    TextStyle unshrunk = _style;
    // Without a smallest size the layout does not shrink.
    unshrunk.minSize = 0;
    // An extent of 0 means no limit to the layout, so an infinite width becomes 0. The layout made
    // here is temporary and leaves the cached one alone.
    const Rect box{{0, 0}, {std::isfinite(widthLimit) ? widthLimit : 0, 0}};
    return TextLayout(Shaped().text, unshrunk, box).Size();
}

bool TextBlock::Fits(const Rect& box) const {
    return LaidOut(box).layout.Fits();
}

float TextBlock::FittedSize(const Rect& box) const {
    return _style.size * LaidOut(box).layout.Scale();
}

void TextBlock::DrawText(Painter& painter, const Rect& box, const Color& color) const {
    if (_text.empty()) return;
    Cache& cache = LaidOut(box);
    // Colour and visible count are applied while drawing, so fading or revealing a text keeps its
    // mesh.
    if (!cache.mesh) cache.mesh.emplace(cache.text, cache.layout, _style);
    // The parser keeps no more characters than this, so it stands for the whole text.
    const std::size_t visibleCount = _visibleCount < 0 ? MOST_CHARACTERS : static_cast<std::size_t>(_visibleCount);
    cache.mesh->Draw(painter, *_style.font, color, visibleCount);
}

TextBlock::Cache& TextBlock::Shaped() const {
    if (!_cache) {
        const Font& font = *_style.font;
        ShapedText text(_style.literal ? ParseLiteral(_text) : ParseMarkup(_text, font.colors), font);
        _cache = std::make_unique<Cache>(Cache{std::move(text)});
    }
    return *_cache;
}

TextBlock::Cache& TextBlock::LaidOut(const Rect& box) const {
    Cache& cache = Shaped();
    if (cache.box != box) {
        cache.box = box;
        cache.layout = TextLayout(cache.text, _style, box);
        // Its quads hold positions from the old layout.
        cache.mesh.reset();
    }
    return cache;
}

}  // namespace vx
