/*
 * Turns a rectangle test between the fish and the catch bar into enter and exit calls on the
 * mini-game found among the parents. beingCaught remembers the last result, so the mini-game hears
 * of a change once and not at every step.
 */
#include "minigames/fishing/FishingMinigame_FishTrigger.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "minigames/fishing/FishingMiniGame.h"

namespace vx {
namespace {

/// The rectangle of an object in the space of `space`.
Rect RectIn(const Object& object, const Object& space) {
    const Rect own = RectTransform::RectOf(&object);
    // Both corners pass through world space into the same space. A rotation or a negative scale
    // can swap them on the way, so min and max put them back in order.
    const Vec2 a(space.ToLocal(object.ToWorld(Vec3(own.min, 0))));
    const Vec2 b(space.ToLocal(object.ToWorld(Vec3(own.max, 0))));
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

VX_REGISTER(FishingMinigame_FishTrigger);

bool FishingMinigame_FishTrigger::Overlaps(const Rect& a, const Rect& b) {
    return !a.Within(b).IsEmpty();
}

void FishingMinigame_FishTrigger::OnCreate() {
    minigameController = GetObject().GetInParents<FishingMiniGame>();
}

void FishingMinigame_FishTrigger::OnFixedUpdate() {
    if (!minigameController || !minigameController->catchingbar) return;
    const Object& bar = *minigameController->catchingbar;
    // A hidden or differently tagged bar counts as not touching, so hiding the bar in mid-overlap
    // still leads to an exit.
    const bool touches = bar.IsActiveInHierarchy() && bar.tag == BAR_TAG &&
                         Overlaps(RectIn(GetObject(), *GetObject().Parent()), RectIn(bar, *GetObject().Parent()));
    if (touches && !beingCaught) Enter();
    if (!touches && beingCaught) Exit();
}

void FishingMinigame_FishTrigger::OnDisable() {
    // Without this the mini-game would keep counting a hidden fish as inside the bar.
    if (beingCaught) Exit();
}

void FishingMinigame_FishTrigger::Enter() {
    beingCaught = true;
    minigameController->FishInBar();
}

void FishingMinigame_FishTrigger::Exit() {
    beingCaught = false;
    if (minigameController) minigameController->FishOutOfBar();
}

}  // namespace vx
