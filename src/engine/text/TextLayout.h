#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

namespace vx {

/// A shaped text broken into lines and placed in a box. Along an axis on which the box has no extent, the text has all
/// the room it wants. What does not fit at the smallest size runs over the edge.
class TextLayout {
public:
    /// The middle of a capital letter above the baseline, in ems. Lines and sprites are centred on it.
    static constexpr float MIDDLE = 0.365f;

    struct Place {
        /// On the baseline.
        Vec2 pen{0};
        float size = 0;
    };

    struct Line {
        /// Its clusters.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// The size of its largest character.
        float size = 0;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextStyle& style, const Rect& box);

    /// One for each cluster.
    const std::vector<Place>& Places() const { return _places; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// The room the lines take.
    Vec2 Size() const { return _size; }
    bool Fits() const { return _fits; }
    /// The part of its size that the text was shrunk to.
    float Scale() const { return _scale; }

private:
    /// Returns whether the text fits at that scale with all its words whole.
    bool Wrap(const ShapedText& text, const TextStyle& style, Vec2 room, float scale);
    std::size_t FindLineEnd(const ShapedText& text, std::size_t begin, float room) const;
    Line Measure(const ShapedText& text, std::size_t begin, std::size_t end) const;
    void Align(const ShapedText& text, const TextStyle& style, const Rect& box);

    std::vector<Place> _places;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _scale = 1;
    bool _fits = true;
};

}  // namespace vx
