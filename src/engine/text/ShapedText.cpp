/*
 * Turns styled characters into clusters of glyphs. Each character is given a face first, then
 * stretches with the same face are shaped together, and a character without a face gets a cluster
 * without glyphs. Spacing and line starts are filled in last, over all the clusters.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"

namespace vx {
namespace {

// Asked before the font is, or a line break that the font lacks would become a question mark.
bool IsInvisible(char32_t code) {
    return code < ' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// The face that draws a character, which is replaced when there is none. Null for what has no glyph.
const Font::Face* ChooseFace(StyledCharacter& character, const Font& font) {
    if (character.code == '\t') character.code = ' ';
    if (character.sprite || IsInvisible(character.code)) return nullptr;
    if (!font.HasGlyph(character.code)) character.code = '?';
    return font.FaceFor(character.code);
}

void AddRun(std::vector<ShapedText::Cluster>& clusters, std::u32string_view run, std::size_t start,
            const Font::Face& face) {
    for (const FontFace::Glyph& glyph : face.face->Shape(run)) {
        const std::size_t character = start + static_cast<std::size_t>(glyph.cluster);
        // Successive glyphs of the same character join one cluster, so that a letter and its mark
        // stay together.
        if (clusters.empty() || clusters.back().character != character) clusters.push_back({character});
        ShapedText::Cluster& cluster = clusters.back();
        // Counted from the start of the cluster: after a glyph that advances 0.5, an offset of 0.1
        // becomes 0.6.
        cluster.glyphs.push_back({&face, glyph.id, glyph.offset + Vec2(cluster.advance, 0)});
        cluster.advance += glyph.advance;
    }
}

}  // namespace

ShapedText::ShapedText(std::vector<StyledCharacter> text, const Font& font) : characters(std::move(text)) {
    std::u32string codes;
    std::vector<const Font::Face*> faces;
    for (StyledCharacter& character : characters) {
        faces.push_back(ChooseFace(character, font));
        // Read after ChooseFace, which may have replaced the code. There is one code for each
        // character, so indices mean the same in both.
        codes += character.code;
    }

    for (std::size_t start = 0, end = 1; start < codes.size(); start = end++) {
        if (faces[start]) {
            // A break between words is shaped away inside its run, rather than cutting the run in two.
            while (end < codes.size() && (faces[end] == faces[start] || codes[end] == WORD_BREAK)) ++end;
            AddRun(clusters, std::u32string_view(codes).substr(start, end - start), start, *faces[start]);
        } else {
            // A line break needs its cluster too, although it has no width, as the layout finds it
            // there.
            clusters.push_back({.character = start, .advance = characters[start].sprite ? SPRITE_SIDE : 0});
        }
    }

    for (Cluster& cluster : clusters) {
        // What has no width gets no spacing either, so invisible characters do not widen the text.
        if (cluster.advance > 0) cluster.advance += font.spacing;
        cluster.canStartLine = cluster.character > 0 && CanBreakBefore(codes, cluster.character);
    }
}

}  // namespace vx
