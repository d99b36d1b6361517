/*
 * Opens a gift box from counter records that cannot be used and checks that counting starts at
 * zero. The saved counters are compared with ones worked out from the rewards, since the draws are
 * random.
 */
#include "ui/GameplayTest.h"
#include "world/creation/CharacterView.h"
#include "world/objects/GiftBoxController.h"

namespace vx {
namespace {

using GiftBoxControllerTest = GameplayTest;

TEST_F(GiftBoxControllerTest, AnEmptyOrDamagedCounterRecordStartsFromNothing) {
    // No record, one cut off in the middle, and valid JSON that is an array and not an object.
    for (const std::string stored : {"", "{\"GoldCounter\": ", "[1, 2]"}) {
        SCOPED_TRACE(stored);
        platform->settings.SetString("data_pack_0", stored);
        GiftBoxController& box = Scene().characterView->StartViewBox(0);
        box.items = {{.id = 0, .StartRate = 30, .Max = 9},
                     {.id = 1, .StartRate = 30, .Max = 9},
                     {.id = 2, .StartRate = 30, .Max = 9},
                     {.id = 3, .StartRate = 11}};
        std::vector<int> ids;
        box.OpenBox(4, [&](const auto& rewards) {
            for (const auto& reward : rewards) ids.push_back(reward.id);
        });
        RunFor(1.6);
        ASSERT_EQ(ids.size(), 4u);

        // The draws since each of the first three entries came up, counted from a fresh record.
        std::array<int, 3> expected{};
        for (const int id : ids) {
            // A draw resets its own counter and raises the other two. Draws 1, 3, 0, 2 end with 1,
            // 3 and 0; entry 3 has no counter and raises all three.
            for (int i = 0; i < 3; ++i) expected[i] = id == i ? 0 : expected[i] + 1;
        }
        const Json counters = Json::Parse(platform->settings.GetString("data_pack_0"));
        EXPECT_EQ(counters.Get("GoldCounter").AsInteger(), expected[0]);
        EXPECT_EQ(counters.Get("DiamondCounter").AsInteger(), expected[1]);
        EXPECT_EQ(counters.Get("BallCounter").AsInteger(), expected[2]);
        Scene().characterView->EndViewBox(box);
        Step();
    }
}

}  // namespace
}  // namespace vx
