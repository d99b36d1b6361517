/*
 * Instantiates the kit's pages and marks without the gameplay scene, to check that texts fit their
 * labels at three screen sizes and that marks keep moving while the time scale is zero.
 */
#include "engine/Time.h"
#include "engine/input/Screen.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using KitTest = EngineTest;

TEST_F(KitTest, NoTextOverflowsOnAnyScreenShape) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(720, 960)}) {
        Screen::SetSize(size);
        for (const char* page : {"kit/controls", "kit/collection", "kit/popup", "kit/scripts"}) {
            Object& gallery = Template<>(page).Instantiate();
            Step(2);
            for (const Label* label : gallery.GetAllInChildren<Label>()) {
                EXPECT_FALSE(label->IsLive() && label->Overflows()) << page << ": " << label->Text();
            }
            // Destroyed at once, so that the next page is laid out and measured alone.
            gallery.DestroyNow();
        }
    }
}

TEST_F(KitTest, MarksMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Object& spinner = Template<>("ui/kit/spinner").Instantiate();
    const Object& hand = Template<>("ui/kit/hand").Instantiate();
    RunFor(0.2);
    // One turn per second makes 72 degrees in 0.2 seconds.
    EXPECT_NEAR(AngleBetween(spinner.Rotation(), NO_ROTATION), 72, 8);
    EXPECT_LT(hand.Children()[0]->LocalPosition().y, -10);
}

}  // namespace
}  // namespace vx
