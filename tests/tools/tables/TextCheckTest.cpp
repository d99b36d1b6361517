/*
 * Writes a dialog table of one row into the test's data, runs on it the registered checks for
 * ".bytes" files, and compares the complaint, which starts with the row's key. A row that passes
 * comes first in both tests, so the setup itself cannot be the cause of the later failure.
 */
#include "bake/Rule.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

/// The finished dialog table is checked against the fonts that each language draws with.
class TextCheckTest : public EngineTest {
protected:
    void PutRow(std::string_view english, std::string_view thai) const {
        PutData("tables/dialog.bytes", fmt::format(R"([{{"key": "Hi", "en": "{}", "th": "{}"}}])", english, thai));
    }

    static void Check() {
        // PutRow rewrites the same path between checks, so assets no longer in use are let go
        // before the table is looked at again.
        Assets::ReleaseUnused();
        for (const bake::Check& check : Checks()) {
            if (check.extension == ".bytes") check.check("tables/dialog");
        }
    }
};

TEST_F(TextCheckTest, ACharacterThatALanguagesFontsLackFailsTheBake) {
    PutRow("Hello", "สวัสดี");
    EXPECT_NO_THROW(Check());
    PutRow("Hello", "สวัสดี 😀");
    EXPECT_THAT(Check, FailsWith("Hi: the Thai fonts lack U+1F600"));
    PutRow("Hello 😀", "สวัสดี");
    EXPECT_THAT(Check, FailsWith("Hi: the English fonts lack U+1F600"));
}

TEST_F(TextCheckTest, ASpeakerTagOfSomeoneOutsideTheCastFailsTheBake) {
    PutRow("<emote=pup_happy>Hello", "<emote=pup_happy>สวัสดี");
    EXPECT_NO_THROW(Check());
    // The spaced spelling has to be recognised as a tag too, and the name is reported without the
    // spaces.
    PutRow("<emote = flint_happy>Hello", "<emote = flint_happy>สวัสดี");
    EXPECT_THAT(Check, FailsWith("Hi: the speaker tag 'flint_happy' names nobody of the cast"));
}

}  // namespace
}  // namespace vx::bake
