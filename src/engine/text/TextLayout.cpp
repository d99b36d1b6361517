/*
 * Breaks clusters into lines and gives each a pen position and a size in a box. The constructor
 * tries Wrap at full size, then, if the style allows, at smaller scales that close in on the
 * largest that fits, and calls Align once at the end. Each Wrap overwrites the sizes, lines and
 * extent of the one before, so the last must run at the chosen scale. FindLineEnd and Measure rely
 * on the sizes that Wrap sets first.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

namespace vx {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was sized from its own measure.
constexpr float TOLERANCE = 1.0005f;
// Each step halves the interval: one that starts as 0.5 to 1 ends about 0.004 wide.
constexpr int SHRINK_STEPS = 7;

// An extent of 100 gives 100.05, and one of 0 no limit.
float Room(float extent) {
    return extent > 0 ? extent * TOLERANCE : UNLIMITED;
}

/// Where a word that fills a line by itself is cut: before the cluster `end` that overflows, or before an earlier one
/// where that would part a vowel from its consonant.
std::size_t CutWord(const ShapedText& text, std::size_t begin, std::size_t end) {
    for (std::size_t cut = end; cut > begin; --cut) {
        if (MayCutWordBetween(text.StyleOf(text.clusters[cut - 1]).code, text.StyleOf(text.clusters[cut]).code)) {
            return cut;
        }
    }
    // Never `begin`, so the line keeps at least one cluster and Wrap moves on.
    return end;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, const Rect& box)
    : _places(text.clusters.size()) {
    const Vec2 room{Room(box.Size().x), Room(box.Size().y)};
    // Wrap also fails when it had to cut a word, so a text shrinks before its words are cut.
    if (!Wrap(text, style, room, 1) && style.minSize > 0 && style.minSize < style.size) {
        // With a size of 40 and a smallest of 20 the search starts between 0.5 and 1 and tries
        // 0.75 first. The lower end is taken without a test.
        float fitting = style.minSize / style.size;
        float tooLarge = 1;
        for (int i = 0; i < SHRINK_STEPS; ++i) {
            const float scale = (fitting + tooLarge) / 2;
            (Wrap(text, style, room, scale) ? fitting : tooLarge) = scale;
        }
        // The last step may have left the lines of a scale that was too large.
        Wrap(text, style, room, fitting);
    }
    Align(text, style, box);
}

bool TextLayout::Wrap(const ShapedText& text, const TextStyle& style, Vec2 room, float scale) {
    _scale = scale;
    _size = Vec2(0);
    _lines.clear();
    for (std::size_t i = 0; i < _places.size(); ++i) {
        _places[i].size = text.StyleOf(text.clusters[i]).size.value_or(style.size) * scale;
    }

    bool areWordsWhole = true;
    for (std::size_t begin = 0, end = 0; begin < _places.size(); begin = end) {
        end = FindLineEnd(text, begin, style.wrap ? room.x : UNLIMITED);
        // A line that ends in none of these three ways was cut inside a word.
        areWordsWhole &= end == _places.size() || text.clusters[end].canStartLine ||
                         text.StyleOf(text.clusters[end - 1]).code == '\n';
        const Line& line = _lines.emplace_back(Measure(text, begin, end));
        _size = {std::max(_size.x, line.width), _size.y + line.size * style.lineHeight};
    }
    // A cut word does not count against this; only the returned value, which steers the shrinking,
    // asks for whole words.
    _fits = _size.x <= room.x && _size.y <= room.y;
    return _fits && areWordsWhole;
}

std::size_t TextLayout::FindLineEnd(const ShapedText& text, std::size_t begin, float room) const {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < _places.size(); ++i) {
        const ShapedText::Cluster& cluster = text.clusters[i];
        const char32_t code = text.StyleOf(cluster).code;
        // The line break belongs to the line it ends, so one at the very end of the text opens no
        // further line.
        if (code == '\n') return i + 1;
        if (cluster.canStartLine) lastBreak = i;
        width += cluster.advance * _places[i].size;
        // Spaces may hang over the edge, and the first cluster stays however narrow the room, or
        // the line would be empty. With clusters 4 wide and room for 10, the third reaches 12 and
        // ends the line: at the last break, or by a cut when there is none.
        if (width > room && i > begin && !IsBreakingSpace(code))
            return lastBreak > begin ? lastBreak : CutWord(text, begin, i);
    }
    return _places.size();
}

TextLayout::Line TextLayout::Measure(const ShapedText& text, std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += text.clusters[i].advance * _places[i].size;
        // Spaces count only once something follows them: for "a b " with widths of 1 this ends at
        // 3.
        if (!IsBreakingSpace(text.StyleOf(text.clusters[i]).code)) line.width = width;
        line.size = std::max(line.size, _places[i].size);
    }
    return line;
}

void TextLayout::Align(const ShapedText& text, const TextStyle& style, const Rect& box) {
    // Both alignments count halves of the spare room.
    const Vec2 share = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) / 2.0f;
    // Y points up, so lines go down from here. Spare room is negative for a text that is too tall,
    // and a centred one then sticks out equally at both ends.
    float top = box.max.y - (box.Size().y - _size.y) * share.y;
    for (const Line& line : _lines) {
        // Puts the middle of the capitals at the middle of the line: at size 10 and line height
        // 1.2 the baseline lies 6 + 3.65 = 9.65 below the top.
        Vec2 pen{box.min.x + (box.Size().x - line.width) * share.x, top - line.size * (style.lineHeight / 2 + MIDDLE)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            _places[i].pen = pen;
            pen.x += text.clusters[i].advance * _places[i].size;
        }
        top -= line.size * style.lineHeight;
    }
}

}  // namespace vx
