/*
 * Feeds made-up frame times in seconds to the automatic choice of quality and records each level
 * it changes to.
 */
#include "engine/render/Quality.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using QualityTest = EngineTest;

TEST_F(QualityTest, TheChooserIgnoresStallsAndNeverReturnsToALevelThatWasTooSlow) {
    std::vector<int> changes;
    Quality::Changed().Add([&] { changes.push_back(Quality::Level()); });
    for (int frame = 0; frame < 300; ++frame) Quality::ReportFrame(frame % 50 == 0 ? 2 : 0.012);
    EXPECT_THAT(changes, testing::IsEmpty());

    // Frames are slow above level 2, so the level falls to 2 and stays there, however fast frames
    // then are.
    for (int frame = 0; frame < 2000; ++frame) Quality::ReportFrame(Quality::Level() > 2 ? 0.05 : 0.004);
    EXPECT_THAT(changes, testing::ElementsAre(3, 2));

    Quality::SetLevel(-1);
    for (int frame = 0; frame < 2000; ++frame) Quality::ReportFrame(0.004);
    // The restart at 0 climbs again but still stops below level 3.
    EXPECT_THAT(changes, testing::ElementsAre(3, 2, 0, 1, 2));
}

}  // namespace
}  // namespace vx
