#include "bake/tables/ThaiWords.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

/// '|' stands for the break that is put between two words.
std::string Shown(std::string text) {
    for (std::size_t at = text.find("\u200B"); at != std::string::npos; at = text.find("\u200B", at)) {
        text.replace(at, 3, "|");
    }
    return text;
}

TEST(ThaiWordsTest, BreaksOnlyBetweenWordsAndReportsWhatNoWordCovers) {
    const ThaiWords words("# a comment\nไป เที่ยว ทะเล\nทะเลสาบ สาบ ดี เลย  # and another\nเท\n");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ไปเที่ยวทะเล", "ไป|เที่ยว|ทะเล", ""},
        // As few words as the list allows.
        {"ทะเลสาบ", "ทะเลสาบ", ""},
        // Spaces, tags and values are left as they are; a line may break after the mark of repetition.
        {"<color=red>ดีๆ</color> {0} ไปเลย!", "<color=red>ดีๆ</color> {0} ไป|เลย!", ""},
        {"ดีๆไป", "ดีๆ|ไป", ""},
        // Letters that no word covers stay together, with their vowels and tones: "เท" ends before a vowel here.
        {"ไปแบรมเบิลทะเล", "ไป|แบรมเบิล|ทะเล", "ไป[แบรมเบิล]ทะเล"},
        {"ไปเที่", "ไป|เที่", "ไป[เที่]"},
        {"ไป ส.", "ไป ส.", ""},
        {"Hello", "Hello", ""},
    };
    for (const auto& [text, marked, unknown] : cases) {
        std::vector<std::string> lacking;
        EXPECT_EQ(Shown(words.MarkBreaks(text, lacking)), marked);
        EXPECT_EQ(fmt::format("{}", fmt::join(lacking, " ")), unknown) << text;
    }
}

}  // namespace
}  // namespace vx::bake
