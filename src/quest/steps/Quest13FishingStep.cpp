/*
 * Guides the player through fishing with a chain of callbacks. OnStartQuest hooks the start of a
 * cast, OnBeginFishing then hooks the fishing screen and its minigame, and a win ends the stage.
 * The arrow points at fishingPosition throughout.
 */
#include "quest/steps/Quest13FishingStep.h"

#include "engine/fields/Fields.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingScreen.h"
#include "minigames/fishing/FishingState.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

FishingState& Fishing() {
    return *GameplaySceneManager::Instance()->fishingState;
}

}  // namespace

VX_REGISTER(Quest13FishingStep);

void Quest13FishingStep::Describe(Fields& f) {
    GuideArrowStep::Describe(f);
    f.Add("fishingPosition", fishingPosition);
    f.Operation("OnStartQuest", this, &Quest13FishingStep::OnStartQuest);
}

void Quest13FishingStep::OnStartQuest() {
    // This callback stays in place from cast to cast until a win removes it, so OnBeginFishing
    // sets the screen up afresh each time.
    Fishing().SetBeginFishingCallback(Guard([this] { OnBeginFishing(); }));
    Fishing().SetEndFishingCallback(Guard([this] { OnEndFishing(); }));
}

void Quest13FishingStep::OnBeginFishing() {
    const Ref<FishingScreen> screen = GuiManager::Instance()->fishingScreen;
    if (!screen) return;
    // The lambda uses the screen and nothing of the step, and it tests the reference again because
    // the screen may be gone by the time of the call.
    screen->SetOnStartCatchFish([screen] {
        if (screen) screen->OnShowTutFishing();
    });
    screen->SetOnShowState(Guard([this] { OnCatchFishing(); }));
    if (screen->fishingMiniGame) screen->fishingMiniGame->SetWinFishCallback(Guard([this] { OnWinFishingCallback(); }));
}

void Quest13FishingStep::OnCatchFishing() {
    const Ref<FishingScreen> screen = GuiManager::Instance()->fishingScreen;
    if (!screen) return;
    screen->OnShowTutFightFishing([screen] {
        if (!screen) return;
        screen->SetOnStartCatchFish({});
        screen->SetOnShowState({});
        if (screen->fishingMiniGame) screen->fishingMiniGame->SetWinFishCallback({});
    });
}

void Quest13FishingStep::OnWinFishingCallback() {
    // Both hooks come off before the stage moves on, so that later casts no longer call into this
    // step.
    Fishing().SetBeginFishingCallback({});
    Fishing().SetEndFishingCallback({});
    NextQuestStepProgress(true);
}

std::optional<Vec3> Quest13FishingStep::GuideTarget(const Vec3& /*player*/) {
    // The position is optional: without one there is no target for the arrow, and the fishing
    // guidance works all the same.
    if (!fishingPosition) return std::nullopt;
    return fishingPosition->Position();
}

}  // namespace vx
