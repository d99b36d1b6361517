/*
 * Lays one more picture on the screen for each page of the picture book and can open a floor in
 * the elevator. The base step's page turn calls ShowPageExtras; OnCompleteSequence is no part of
 * that turn and runs when something bound to its name in Describe calls it.
 */
#include "quest/cutscenes/FlashBackCutscene2DStep.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FlashBackCutscene2DStep);

void FlashBackCutscene2DStep::Describe(Fields& f) {
    IntroCutscene2DStep::Describe(f);
    f.Require("images", images);
    f.Require("mapID", mapID);
    f.Require("indoorID", indoorID);
    f.Require("indoorLayer", indoorLayer);
    f.Operation("OnCompleteSequence", this, &FlashBackCutscene2DStep::OnCompleteSequence);
}

void FlashBackCutscene2DStep::Validate() const {
    IntroCutscene2DStep::Validate();
    // ShowPageExtras uses the page number as the index into images, so both lists must have the
    // same length.
    Expect(images.size() == steps.size(), "a memory needs one picture a page: {} pages, {} pictures", steps.size(),
           images.size());
    for (const Ref<Object>& image : images) {
        Expect(static_cast<bool>(image), "a page's picture is not there");
        Expect(!image->IsActive(), "the picture {} must be hidden until its page", image->name);
    }
    Expect(mapID >= 0 && indoorID >= 0 && indoorLayer >= 0, "the floor to open needs its world, room and floor");
}

void FlashBackCutscene2DStep::ShowPageExtras(int page) {
    if (page < std::ssize(images) && images[page]) images[page]->SetActive(true);
}

void FlashBackCutscene2DStep::OnCompleteSequence() {
    IndoorDataRuntime& floor = *WorldData().GetMapDataRuntime(mapID)->GetIndoorDataRuntime(indoorID, indoorLayer);
    floor.unlockInElevator = true;
    floor.appearInElevator = true;
}

}  // namespace vx
