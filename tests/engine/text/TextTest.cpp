/*
 * Takes text from bytes to drawn corners: decoding, markup, shaping, line breaking, fitting to a
 * box and painting. Two helpers make the results comparable: one turns a layout back into strings,
 * the other collects the vertex positions a text block draws. Most tests compare these with known
 * lines or counts, while the hostile ones only ask that something finite comes out.
 */
#include "base/Utf8.h"
#include "engine/canvas/Painter.h"
#include "engine/text/Caption.h"
#include "engine/text/FontFace.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

class TextTest : public EngineTest {
protected:
    /// The lines of a text in a box that many ems wide.
    static Lines Wrap(std::string_view source, float ems) {
        // With a minSize of 0 a long word breaks instead of shrinking, as the seven zeros below
        // do.
        const TextStyle style{.size = 10, .minSize = 0};
        const ShapedText text(ParseMarkup(source), *style.font);
        const TextLayout layout(text, style, {{0, 0}, {ems * style.size, 0}});
        Lines lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            // Lines count in clusters, and a cluster may cover several characters, such as a
            // letter with its marks. The bounds are therefore turned into character indices. The
            // last line ends one past the last cluster, which has no entry to look up, so the
            // number of characters stands in.
            const std::size_t end =
                line.end < text.clusters.size() ? text.clusters[line.end].character : text.characters.size();
            std::u32string codes;
            for (std::size_t i = text.clusters[line.begin].character; i < end; ++i) codes += text.characters[i].code;
            lines.push_back(EncodeUtf8(codes));
        }
        return lines;
    }

    // Returns the corners in the order drawn, batch after batch, so that two drawings can be
    // compared from the front.
    static std::vector<Vec3> Drawn(const TextBlock& text, const Rect& box) {
        DrawList list;
        const CanvasState state;
        Painter painter(list, state);
        text.DrawText(painter, box, WHITE);
        std::vector<Vec3> corners;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const DrawList::Packed& vertex : batch.vertices) corners.push_back(vertex.position);
        }
        return corners;
    }
};

TEST(Utf8Test, ReadsBackAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé한😀"), U"aé한😀");
    EXPECT_EQ(EncodeUtf8(U"aé한😀"), "aé한😀");
    for (const char* broken : {"\x80", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
        // Asks only that nothing but replacement characters comes out, not how many there are for
        // each broken sequence.
        EXPECT_THAT(DecodeUtf8(broken), testing::Each(REPLACEMENT_CHARACTER));
    }
}

TEST(MarkupTest, TagsNestAndOpenOnesLastToTheEnd) {
    const Color leaf{0.2f, 0.6f, 0.2f};
    const auto text = ParseMarkup("a<color=green>b<color=#f00><s>c</s></color><size=50>d<sprite=2>", {{"green", leaf}});
    // The five are a, b, c, d and the sprite, which counts as a character of its own. Closing the
    // inner colour brings back leaf for d, and the size, never closed, still holds for the sprite.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, leaf);
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(text[2].isStruck && !text[3].isStruck);
    EXPECT_EQ(text[3].color, leaf);
    EXPECT_EQ(text[4].size, 50);
    EXPECT_EQ(text[4].sprite, 2);
}

TEST(MarkupTest, WhatIsNoTagIsShown) {
    for (const std::string_view text :
         {"1 < 2 > 0", "<3", "<>", "<color=mauve>", "<size=nan>", "<size=-4>", "<sprite=>"}) {
        // These texts are plain ASCII, so an equal count means that each byte is shown and no part
        // was taken for a tag.
        EXPECT_EQ(ParseMarkup(text).size(), text.size()) << text;
    }
}

TEST(MarkupTest, AnEscapedTextShowsItsTagsAsWritten) {
    for (const std::string_view typed : {"<s>Zo<color=red>ë", "<lt>", "a<", "<<size=9>>"}) {
        std::u32string shown;
        // The green around the escaped text must reach every character, while the tags typed
        // inside it must change no style.
        for (const StyledCharacter& each : ParseMarkup("<color=#0f0>" + EscapeMarkup(typed))) {
            shown += each.code;
            EXPECT_TRUE(each.color == Color(0, 1, 0) && !each.isStruck && !each.size && !each.sprite) << typed;
        }
        EXPECT_EQ(EncodeUtf8(shown), typed);
    }
}

TEST_F(TextTest, BothFontsCoverEveryScript) {
    for (const char* id : {"fonts/plain", "fonts/outline"}) {
        const Asset<Font> font(id);
        for (const char32_t code : std::u32string_view(U"Aßœłğ¿ệỮЖёกั้あン漢。！한…×€")) {
            EXPECT_TRUE(font->HasGlyph(code)) << EncodeUtf8({&code, 1});
        }
        EXPECT_FALSE(font->HasGlyph(U'😀'));
    }
    EXPECT_THAT([] { FontFace::Load("junk"); }, FailsWith("no font"));
}

TEST_F(TextTest, WrapsEachScriptWhereItMay) {
    // Spaces stay at the end of the line they follow, and a line break belongs to the line it
    // ends, so the empty line is a lone "\n".
    EXPECT_THAT(Wrap("one two  three\n\nfour", 4.5f), ElementsAre("one two  ", "three\n", "\n", "four"));
    EXPECT_THAT(Wrap("0000000", 2.8f), ElementsAre("0000", "000"));
    // Three full-width characters fit. The full stop may not begin a line, so う moves down with
    // it, and the opening bracket may not end one, so it moves down to its word.
    EXPECT_THAT(Wrap("あいう。え「お」", 3.2f), ElementsAre("あい", "う。え", "「お」"));
    EXPECT_THAT(Wrap("안녕 하세요", 4.5f), ElementsAre("안녕 ", "하세요"));
    // The long vowel mark may not begin a line either, which pulls う down and leaves two
    // characters above.
    EXPECT_THAT(Wrap("あいうーえおかっきく、", 3.2f), ElementsAre("あい", "うーえ", "おかっ", "きく、"));
    // The quotation marks hold on to the words inside them across the spaces.
    EXPECT_THAT(Wrap("il dit « En place ! »", 4.5f), ElementsAre("il dit ", "« En ", "place ! »"));
    EXPECT_THAT(Wrap("Вот и гора — там", 5.5f), ElementsAre("Вот и ", "гора — ", "там"))
        << "a dash stays behind its word";
    // Thai breaks only where the bake marked the ends of its words, and a mark stays with its letter when a word that
    // is too long must break somewhere.
    EXPECT_THAT(Wrap("ไป\u200Bเที่ยว\u200Bทะเล เลย", 2.6f), ElementsAre("ไป\u200B", "เที่ยว\u200B", "ทะเล ", "เลย"));
    EXPECT_THAT(Wrap("ไปเที่ยวทะเล", 2.6f), ElementsAre("ไปเที่ย", "วทะเล"));
    EXPECT_THAT(Wrap("ไปเที่ยวทะเลแล้ว", 1.4f), ElementsAre("ไป", "เที่", "ยว", "ทะ", "เล", "แล้", "ว"))
        << "a vowel written before or after its consonant stays with it";
}

TEST_F(TextTest, ShrinksToFitBeforeItBreaksAWord) {
    const TextStyle style{.size = 60};
    const ShapedText text(ParseMarkup("Achievements"), *style.font);
    // The height leaves plenty of room, so the width alone decides the size: the word shrinks
    // until it fills about 248 of the 250.
    const TextLayout layout(text, style, {{0, 0}, {250, 500}});
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_NEAR(layout.Size().x, 248, 3);
    // In this box even the smallest allowed size is too large. The layout is still made and
    // reports that it does not fit.
    EXPECT_FALSE(TextLayout(text, style, {{0, 0}, {40, 20}}).Fits());
}

TEST_F(TextTest, TellsTheSizeItIsSetAtInABox) {
    TextBlock text;
    text.SetStyle({.size = 60, .minSize = 20});
    text.SetText("Achievements");
    EXPECT_EQ(text.FittedSize({{0, 0}, {1000, 100}}), 60);
    // The word is too wide at 60 but fits before it reaches 20, so the size lies between the two
    // limits.
    const float squeezed = text.FittedSize({{0, 0}, {250, 500}});
    EXPECT_LT(squeezed, 60);
    EXPECT_GT(squeezed, 20);
    EXPECT_EQ(text.FittedSize({{0, 0}, {40, 20}}), 20) << "it shrinks no further than its smallest size";
}

TEST_F(TextTest, RevealingDoesNotMoveWhatIsShown) {
    const Rect box{{0, 0}, {300, 300}};
    TextBlock text;
    text.SetText("Привет, <color=red>wide</color> world");
    // "Привет, " has 8 characters, "wide" 4 and " world" 6; the tags do not count.
    EXPECT_EQ(text.CharacterCount(), 18);
    const std::vector<Vec3> whole = Drawn(text, box);
    text.SetVisibleCount(10);
    // The first ten characters are "Привет, wi". The space draws nothing, which leaves 9 glyphs of
    // 6 corners each, and these must equal the first 54 corners of the whole text. Had the layout
    // been made from the visible part only, they could shift.
    EXPECT_EQ(Drawn(text, box), std::vector(whole.begin(), whole.begin() + 9 * 6));
}

TEST_F(TextTest, LabelReadsBackItsTextAndCanShowItLiterally) {
    Label& label =
        *Spawn(R"({"Label": {"text": "<sprite=0><s>5", "sprites": {"sprites": ["ui/icons/coin"]}}})").Get<Label>();
    EXPECT_EQ(label.Text(), "<sprite=0><s>5");
    // The shown text leaves out both the tags and the sprite.
    EXPECT_EQ(label.ShownText(), "5");
    TextStyle style = label.Style();
    style.literal = true;
    label.SetStyle(style);
    EXPECT_EQ(label.ShownText(), label.Text());
    // Taken literally, the source counts 10 characters for the sprite tag, 3 for the other and 1
    // for the digit.
    EXPECT_EQ(label.CharacterCount(), 14);
}

TEST_F(TextTest, HostileTextIsDrawnSomehow) {
    TextBlock text;
    text.SetFont(Asset<Font>("fonts/outline"));
    for (const std::string& hostile :
         {std::string(100000, '<'), std::string("\0\xFF\n\r\t\xE3", 6), "ก" + EncodeUtf8(std::u32string(3000, 0x0E49)),
          std::string("<s>\u0301<size=1000>😀<sprite=-1><sprite=99></color></size>\u202E")}) {
        text.SetText(hostile);
        // An empty box, a tiny one and one of negative width, where dividing by the size could
        // give values that are not finite.
        for (const Rect& box : {Rect{}, Rect{{0, 0}, {1, 1}}, Rect{{0, 0}, {-5, 300}}}) {
            // The sum is not finite when either coordinate is not, so one test covers both.
            for (const Vec3& corner : Drawn(text, box)) ASSERT_TRUE(std::isfinite(corner.x + corner.y));
        }
    }
}

TEST_F(TextTest, CaptionStaysInsideItsArea) {
    Bitmap bitmap({100, 60});
    DrawCaption(bitmap, "a long caption", {{0, 30}, {100, 60}}, 40, WHITE);
    const auto isInked = [](Rgba8 pixel) { return pixel.a > 0; };
    // Rows lie one after another, so the range from the start of row 0 to the start of row 30 is
    // everything above the area. The check after it makes sure that the caption was drawn at all.
    EXPECT_TRUE(std::none_of(&bitmap.At(0, 0), &bitmap.At(0, 30), isInked));
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, isInked));
}

}  // namespace
}  // namespace vx
