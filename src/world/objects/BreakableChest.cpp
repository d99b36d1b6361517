/*
 * Restores a chest from its runtime record, breaks it and pays out its content. Init despawns a
 * finished chest or shows it standing or broken; the break button leads through IEBreakingChest to
 * Reward. Ordinary content is paid at once and completes the chest, while a guarded chest
 * completes only when its guardian reports back. Two flags carry this: isBreak for the broken
 * shell and hasClaimReward for the finished chest.
 */
#include "world/objects/BreakableChest.h"

#include "core/data/BreakableChestDatasSO.h"
#include "core/data/DatasSO.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/objects/NPCBreakableChest.h"

namespace vx {

constexpr float BREAK_SECONDS = 1;

VX_REGISTER(BreakableChest);

void BreakableChest::Describe(Fields& f) {
    Breakable::Describe(f);
    f.Require("npcBreakableChest", npcBreakableChest);
}

// The id finds the chest's runtime record and dataId its content. Init reads both, so they are set
// first.
bool BreakableChest::InitInIndoor(const BreakableChestDataConfig& record, IndoorDataRuntime& indoorDataRuntime,
                                  std::function<void(BreakableChest&)> onBreakChest) {
    id = record.id;
    dataId = record.dataID;
    _runtimeData = indoorDataRuntime.GetBreakableChestDataRuntime(id);
    _onBreakChest = std::move(onBreakChest);
    return Init(record);
}

bool BreakableChest::InitInMap(const BreakableChestDataConfig& record, MapDataRuntime& mapDataRuntime,
                               std::function<void(BreakableChest&)> onBreakChest) {
    id = record.id;
    dataId = record.dataID;
    _runtimeData = mapDataRuntime.GetBreakableChestDataRuntime(id);
    _onBreakChest = std::move(onBreakChest);
    return false;
}

const BreakableChestItemDataSO& BreakableChest::Content() const {
    return *DatasSO::Instance()->breakableChestDatasSO->dictionaryBreakableChestDataSO.at(dataId);
}

bool BreakableChest::Init(const BreakableChestDataConfig& record) {
    const BreakableChestItemDataSO& content = Content();
    const bool isGuarded = content.breakableChestItemType == BreakableChestItemType::Monster;
    // A guarded chest can be broken and still unfinished: with isBreak true and hasClaimReward
    // false it stays, shown broken with its guardian out. Any other chest is finished once broken.
    if (isGuarded ? _runtimeData->hasClaimReward : _runtimeData->isBreak) {
        Pool::Despawn(GetObject());
        return false;
    }
    // A pooled chest comes back as its last break left it, with its last guardian.
    effectBreakWall->SetActive(false);
    if (isGuarded) {
        npcBreakableChest->InitInBreakableChest(content, std::make_shared<NPCDataRuntime>(),
                                                Guard([this] { OnCompleteChest(); }));
    }
    const bool isStanding = !_runtimeData->isBreak;
    // Set in both directions, because a chest from the pool may still have an active guardian from
    // its last use.
    npcBreakableChest->SetActive(isGuarded && !isStanding);
    ShowStanding(isStanding);
    GetObject().SetLocalPosition(record.localPosition);
    GetObject().SetLocalEuler(record.localRotation);
    return true;
}

void BreakableChest::DoBreakChestSequence() {
    StartRoutine(IEBreakingChest());
}

Routine BreakableChest::IEBreakingChest() {
    const BreakableChestItemDataSO& content = Content();
    const bool isGuarded = content.breakableChestItemType == BreakableChestItemType::Monster;
    // Called directly, as the trigger that offers the button is about to be switched off.
    OnPlayerExitInteracting();
    HoldPlayer(true);
    ShowStanding(false);
    effectBreakWall->SetActive(true);
    // The guardian comes out before the wait, so it can already engage the player during that
    // second.
    if (isGuarded) npcBreakableChest->SetActive(true);
    co_await Seconds(BREAK_SECONDS);

    // A guardian that has engaged the player in the meantime holds the frame, and gives it back itself.
    if (NpcController::Engaged() != npcBreakableChest.Get()) HoldPlayer(false);
    // Recorded after the wait, just before the reward, so the break and an ordinary payout happen
    // in one go.
    _runtimeData->isBreak = true;
    Reward(content);
}

// The popup entry takes its amount from the content, and the item case rebuilds it to carry the
// item's id as well.
void BreakableChest::Reward(const BreakableChestItemDataSO& content) {
    CollectRewardPopup::Item entry{.data0 = 0, .data1 = content.itemValue};
    switch (content.breakableChestItemType) {
        case BreakableChestItemType::Food:
            UserData().AddFood(content.itemValue, "");
            entry.bagAssetType = BagAssetType::Food;
            break;
        case BreakableChestItemType::Coin:
            UserData().AddCoin(content.itemValue, "");
            entry.bagAssetType = BagAssetType::Coin;
            break;
        case BreakableChestItemType::Diamond:
            UserData().AddDiamond(content.itemValue, "");
            entry.bagAssetType = BagAssetType::Diamond;
            break;
        case BreakableChestItemType::Item:
            BagData().AddItem(content.itemID, content.itemValue);
            entry = {.data0 = content.itemID, .data1 = content.itemValue, .bagAssetType = BagAssetType::Item};
            break;
        // Nothing to hand over: a guardian's chest waits for the guardian to be beaten.
        case BreakableChestItemType::None:
        // Returns before the popup and OnCompleteChest, so the chest stays in the world and
        // hasClaimReward stays false.
        case BreakableChestItemType::Monster: return;
    }
    GuiManager::Instance()->collectionPopup->Show({entry});
    OnCompleteChest();
}

// Reached from Reward or from the guardian's callback. The flag is set before the listener runs,
// so the listener sees a finished chest, and the despawn comes last because the listener is still
// handed this object.
void BreakableChest::OnCompleteChest() {
    _runtimeData->hasClaimReward = true;
    Call(_onBreakChest, *this);
    Pool::Despawn(GetObject());
}

}  // namespace vx
