/*
 * Plays a dialogue, then hands over an orb, food and coins and advances the quest. CollectOrb
 * advances with false, which leaves the new stage unshown, and the reward popup's callback calls
 * UpdateQuestStepProgress to show it once the player has tapped.
 */
#include "quest/steps/Quest2CollectOrbStep.h"

#include "battle/creature/EffectManager.h"
#include "core/save/SavedData.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(Quest2CollectOrbStep);

void Quest2CollectOrbStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("dialogContent", dialogContent);
    f.Operation("OnStartQuestCustom", this, &Quest2CollectOrbStep::OnStartQuestCustom);
    f.Operation("CollectOrb", this, &Quest2CollectOrbStep::CollectOrb);
    f.Operation("OnCompleteQuest", this, &Quest2CollectOrbStep::OnCompleteQuest);
}

void Quest2CollectOrbStep::OnStartQuestCustom() {
    PlayDialogue(dialogContent, Guard([this] { CollectOrb(); }));
}

void Quest2CollectOrbStep::CollectOrb() {
    if (const Ref<PlayerController> player = GameplaySceneManager::Instance()->player)
        EffectManager::Instance()->SpawnCollectEffect(player->Position());
    // The stage is saved with the grant and only shown at the tap: a player who quits in between is not paid twice.
    NextQuestStepProgress(false);
    // These rows only describe the reward; the calls below do the granting, so both sides use the
    // same constants. Food and coins have no item id: they pass -1 and -2 with the amount, 40 and
    // 10, in data1. Without a popup ShowReward runs the callback at once, ahead of those calls.
    ShowReward({ItemEntry(ORB_ITEM),
                {.data0 = -1, .data1 = ORB_FOOD, .bagAssetType = BagAssetType::Food},
                {.data0 = -2, .data1 = ORB_COINS, .bagAssetType = BagAssetType::Coin}},
               Guard([this] { UpdateQuestStepProgress(); }));
    VibrationExtension::VibCollectBall();
    BagData().AddItem(ORB_ITEM, 1);
    UserData().AddFood(ORB_FOOD, "");
    UserData().AddCoin(ORB_COINS, "");
}

void Quest2CollectOrbStep::OnCompleteQuest() {
    NextQuestStepProgress(true);
}

}  // namespace vx
