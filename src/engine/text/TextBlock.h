#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/text/TextStyle.h"

namespace vx {

class Painter;

/// A text with its style: what labels on a canvas and in the world have in common. Setting things costs next to
/// nothing, as shaping, wrapping and making glyphs wait until something is measured or drawn.
class TextBlock {
public:
    static constexpr int ALL = -1;

    TextBlock();
    virtual ~TextBlock();

    /// Exactly what was set, tags included.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text as it is read: without tags and sprites.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// An empty font changes nothing.
    void SetFont(const Asset<Font>& font);
    void SetFontSize(float size);
    void SetSprites(const Asset<SpriteSet>& sprites);

    /// The number of code points outside tags. A sprite counts as one.
    int CharacterCount() const;
    /// Shows only the first so many of them, or ALL, each where it stands in the whole text. A new text keeps it.
    void SetVisibleCount(int count) { _visibleCount = count; }
    int VisibleCount() const { return _visibleCount; }

    /// The room it takes at its full size when it may be at most that wide.
    Vec2 Measure(float widthLimit) const;
    /// Whether it stays inside a box, shrunk if need be.
    bool Fits(const Rect& box) const;
    /// The size it is set at in a box: its style's, or less where it shrinks to fit.
    float FittedSize(const Rect& box) const;
    /// `color` is that of the letters; its alpha also applies to outlines, sprites and coloured spans.
    void DrawText(Painter& painter, const Rect& box, const Color& color) const;

protected:
    void DescribeText(Fields& f);
    /// The text or its style is different now.
    virtual void OnTextChanged() {}

private:
    struct Cache;

    Cache& Shaped() const;
    Cache& LaidOut(const Rect& box) const;

    std::string _text;
    TextStyle _style;
    int _visibleCount = ALL;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace vx
