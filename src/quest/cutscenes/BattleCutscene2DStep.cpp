/*
 * Switches character views on and off as the pages of the picture book turn. The base step calls
 * ShowPageExtras for each page it shows and EndSequence after the last, and Validate makes sure
 * beforehand that the views these pages reach exist and start hidden.
 */
#include "quest/cutscenes/BattleCutscene2DStep.h"

#include "base/Error.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// The views that a book of that many pages shows.
int ViewsFor(int pages) {
    // Pages count from 0, so page 3, the one that shows view 2, is reached only with four pages or
    // more; a book of three ends at page 2 and view 1.
    if (pages >= 4) return 3;
    if (pages == 3) return 2;
    return 1;
}

void Show(const Ref<Animator>& view, bool shown) {
    if (view) view->GetObject().SetActive(shown);
}

}  // namespace

VX_REGISTER(BattleCutscene2DStep);

void BattleCutscene2DStep::Describe(Fields& f) {
    IntroCutscene2DStep::Describe(f);
    f.Require("skeletonGraphics", skeletonGraphics);
}

void BattleCutscene2DStep::Validate() const {
    IntroCutscene2DStep::Validate();
    const int needed = ViewsFor(static_cast<int>(steps.size()));
    Expect(std::ssize(skeletonGraphics) >= needed, "a fight of {} pages needs {} character views", steps.size(),
           needed);
    for (const Ref<Animator>& view : skeletonGraphics) {
        Expect(static_cast<bool>(view), "a character view is not there");
        Expect(!view->GetObject().IsActive(), "the character view {} must be hidden until its page",
               view->GetObject().name);
    }
}

void BattleCutscene2DStep::ShowPageExtras(int page) {
    // An index past the list gives an empty reference, which Show ignores.
    const auto view = [&](int i) { return i < std::ssize(skeletonGraphics) ? skeletonGraphics[i] : Ref<Animator>(); };
    switch (page) {
        case 0: Show(view(0), true); break;
        case 2: Show(view(1), true); break;
        case 3:
            Show(view(0), false);
            Show(view(1), false);
            Show(view(2), true);
            break;
        default: break;
    }
}

void BattleCutscene2DStep::EndSequence() {
    SetQuestStepProgress(TotalQuestProgress(), true);
}

}  // namespace vx
