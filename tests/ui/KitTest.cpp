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
            gallery.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace vx
