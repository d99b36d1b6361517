/*
 * Runs the turns of the dice board. A die or an ad pays for a roll, StartRolling counts it and
 * starts WaitAndMove, which takes the face and fixes the target block, and DoMoveFollowPath hops
 * there, closes a lap and shows the reward. A manual turn ends in the popup's callback, which
 * offers the roll buttons again; an automatic one starts the next roll itself until the dice run
 * out or isAuto is cleared. Progress is kept in the user record's event, which these steps read
 * and write directly.
 */
#include "minigames/diceboard/MonopolyGameHandler.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "minigames/diceboard/MonopolyBlock.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "minigames/diceboard/MonopolyGUI.h"
#include "minigames/diceboard/MonopolyMainScreen.h"
#include "minigames/diceboard/RewardBlock.h"
#include "shop/ads/AdsController.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/player/PlayerAnimator.h"

namespace vx {

namespace {

constexpr float MANUAL_ROLL_SECONDS = 2;
// Keep this longer than MonopolyGUI::AUTO_REWARD_SECONDS. The next automatic roll starts while the
// reward popup is still up, and the main screen has to be back before EndRoll throws the die on
// it.
constexpr float AUTO_ROLL_SECONDS = 3;
constexpr float AFTER_ROLL_SECONDS = 1.5f;
constexpr float HOP_SECONDS = 0.5f;
constexpr float HOP_POWER = 3;
constexpr float LAP_SECONDS = 1.5f;
constexpr float LAP_POWER = 6;
constexpr float AUTO_HOP_SECONDS = 0.1f;
constexpr float BEFORE_REWARD_SECONDS = 1.5f;
constexpr int MATERIAL_COUNT = 4;
constexpr int LOOKS = 8;

/// The character of each look: skins 6, 7, 8, 11, then any other, then 4, 5, 10.
int PlayerOfSkin(int skin) {
    switch (skin) {
        case 6: return 0;
        case 7: return 1;
        case 8: return 2;
        case 11: return 3;
        case 4: return 5;
        case 5: return 6;
        case 10: return 7;
        // A skin without a case of its own still gets a character, so the index stays within 0 to
        // 7.
        default: return 4;
    }
}

/// The point at the height of `from`, so that turning towards it does not tip the character.
Vec3 Level(const Vec3& point, const Vec3& from) {
    return {point.x, from.y, point.z};
}

}  // namespace

VX_REGISTER(MonopolyGameHandler);

void MonopolyGameHandler::Describe(Fields& f) {
    f.Require("trackingPoint", trackingPoint);
    f.Add("mapBorder", mapBorder);
    f.Require("collectionPopup", collectionPopup);
    f.Require("monopolyDataJson", monopolyDataJson);
    f.Require("monopolyRoundJson", monopolyRoundJson);
    f.Require("monopolyAchievementJson", monopolyAchievementJson);
    f.Require("blockPrefab", blockPrefab);
    f.Add("smokeEffectPrefab", smokeEffectPrefab);
    f.Require("rewardBlocks", rewardBlocks);
    f.Require("materialBlocks", materialBlocks);
    f.Require("camera1", camera1);
    f.Require("camera2", camera2);
    f.Require("players", players);
    f.Add("diceSound", diceSound);
    f.Operation("RollDice", this, &MonopolyGameHandler::RollDice);
    f.Operation("AutoRollDice", this, &MonopolyGameHandler::AutoRollDice);
    f.Operation("OnClick_StopAuto", this, &MonopolyGameHandler::OnClick_StopAuto);
    f.Operation("OnClick_OpenAchievementPopup", this, &MonopolyGameHandler::OnClick_OpenAchievementPopup);
    f.Operation("OnClick_CloseGame", this, &MonopolyGameHandler::OnClick_CloseGame);
}

// Other code relies on these sizes: LoadDataToBlock and DoMoveFollowPath index the ring unchecked,
// GetMaterial wraps at four, and PlayerOfSkin gives 0 to 7.
void MonopolyGameHandler::Validate() const {
    Expect(rewardBlocks.size() == MonopolyBoard::BLOCK_COUNT, "the board has {} blocks", MonopolyBoard::BLOCK_COUNT);
    Expect(materialBlocks.size() == MATERIAL_COUNT, "the blocks take {} materials", MATERIAL_COUNT);
    Expect(players.size() == LOOKS, "the board needs a character for each of {} looks", LOOKS);
}

void MonopolyGameHandler::OnStart() {
    // Comes first, so that the blocks hold their rewards and the milestone popup its rows before
    // the character appears.
    LoadRewardData();
    RefreshRemainingDice();
    const XmasEventDataRuntime& event = UserData().xmasEventData;
    player = &SelectPlayer();
    player->SetActive(true);
    Object& body = player->GetObject();
    const Ref<RewardBlock>& standing = rewardBlocks.at(static_cast<std::size_t>(event.currentBlock));
    body.SetPosition(standing->block()->jumpPoint->Position());
    // Turns only after the placement, because the point looked at borrows the body's new height.
    body.LookAt(Level(GetNextRewardBlock().block()->jumpPoint->Position(), body.Position()));
    player->Init(true);
    MakeRollDice();
    SetCamera1();
}

void MonopolyGameHandler::OnUpdate() {
    _tiles.Settle();
    // OnStart picks the character; until then there is nothing to follow.
    if (!player) return;
    const Vec3 at = player->Position();
    const Vec3 height = trackingPoint->Position();
    // The tracking point keeps its own height and follows in x and z only. In both border pairs x
    // is the lower bound and y the upper, the order that std::clamp requires.
    trackingPoint->SetPosition({std::clamp(at.x, mapBorder.horizontal.x, mapBorder.horizontal.y), height.y,
                                std::clamp(at.z, mapBorder.vertical.x, mapBorder.vertical.y)});
}

void MonopolyGameHandler::LoadRewardData() {
    monopolyDataConfigs = MonopolyBoard::ReadRewards(monopolyDataJson->bytes);
    monopolyRoundConfigs = MonopolyBoard::ReadRounds(monopolyRoundJson->bytes);
    monopolyAchievementDatas = MonopolyBoard::ReadMilestones(monopolyAchievementJson->bytes);
    // Needs the reward rows read above, just as the popup and CheckNotify below need the
    // milestones.
    LoadDataToBlock();
    MonopolyGUI::Instance()->LoadAndShowAchievementPopup(&monopolyAchievementDatas, false);
    CheckNotify();
}

// Runs at the start and after a lap, when the level may have changed. With fewer than 36 rows it
// logs and returns before a block is touched.
void MonopolyGameHandler::LoadDataToBlock() {
    const int level = UserData().xmasEventData.level;
    currentRewardData = MonopolyBoard::RowsOfLevel(monopolyDataConfigs, level);
    if (std::ssize(currentRewardData) < MonopolyBoard::BLOCK_COUNT) {
        Log::Error("the dice board has {} rewards for level {}", currentRewardData.size(), level);
        return;
    }
    for (int i = 0; i < MonopolyBoard::BLOCK_COUNT; ++i) {
        const MonopolyDataConfig& row = currentRewardData[static_cast<std::size_t>(i)];
        rewardBlocks[static_cast<std::size_t>(i)]->Init(row.item, row.value, i);
    }
    _tiles.Combine(rewardBlocks);
}

// Hides all the looks and returns the chosen one still hidden; the caller activates it.
PlayerAnimator& MonopolyGameHandler::SelectPlayer() {
    for (const Ref<PlayerAnimator>& look : players) look->SetActive(false);
    return *players.at(static_cast<std::size_t>(PlayerOfSkin(UserData().currentSkinID)));
}

RewardBlock& MonopolyGameHandler::GetNextRewardBlock() const {
    const int current = UserData().xmasEventData.currentBlock;
    // The ring closes here: block 12 leads to 13, and block 35, the last, to 0.
    return *rewardBlocks.at(current >= std::ssize(rewardBlocks) - 1 ? 0 : static_cast<std::size_t>(current + 1));
}

// Blocks 0, 4 and 8 share a material. As 36 is a multiple of four, the pattern also runs on
// unbroken from block 35 (material 3) to block 0 (material 0). The index must not be negative.
const Asset<Material>& MonopolyGameHandler::GetMaterial(int index) const {
    return materialBlocks.at(static_cast<std::size_t>(index % MATERIAL_COUNT));
}

void MonopolyGameHandler::MakeRollDice() {
    MonopolyGUI::Instance()->mainScreen->MakeRollDice(BagData().CountOf(MonopolyBoard::DIE_ITEM) > 0);
}

void MonopolyGameHandler::SetCamera1() {
    camera1->SetActive(true);
    camera2->SetActive(false);
}

void MonopolyGameHandler::SetCamera2() {
    camera1->SetActive(false);
    camera2->SetActive(true);
}

// The die is taken before the roll starts, so the count that StartRolling shows is already the
// lower one. Without a die, the roll starts only from the ad's callback.
void MonopolyGameHandler::RollDice() {
    if (BagData().CountOf(MonopolyBoard::DIE_ITEM) > 0) {
        BagData().AddItem(MonopolyBoard::DIE_ITEM, -1);
        return StartRolling(MANUAL_ROLL_SECONDS, false);
    }
    // An ad pays for a roll without a die.
    AdsController::Instance()->ShowReward(Guard([this] { StartRolling(MANUAL_ROLL_SECONDS, false); }), "");
}

// Serves both the button and the chain in DoMoveFollowPath. Unlike RollDice it never falls back on
// an ad: without a die it does nothing.
void MonopolyGameHandler::AutoRollDice() {
    if (BagData().CountOf(MonopolyBoard::DIE_ITEM) <= 0) return;
    BagData().AddItem(MonopolyBoard::DIE_ITEM, -1);
    MonopolyGUI::Instance()->mainScreen->stopAutoRollBtn->SetActive(true);
    StartRolling(AUTO_ROLL_SECONDS, true);
}

void MonopolyGameHandler::StartRolling(float seconds, bool auto_) {
    // Counts manual, ad-paid and automatic rolls alike, as the roll begins and not when the move
    // ends.
    ++UserData().xmasEventData.totalRoundCount;
    RefreshRemainingDice();
    MonopolyGUI::Instance()->mainScreen->StartRoll();
    if (diceSound) diceSound->Play();
    StartRoutine(WaitAndMove(seconds, auto_));
}

void MonopolyGameHandler::RefreshRemainingDice() {
    MonopolyGUI::Instance()->mainScreen->SetRemainingRice(BagData().CountOf(MonopolyBoard::DIE_ITEM));
}

// Clears the flag without breaking off the turn. Pressed before the hops begin, it turns the rest
// of the turn into a manual one; pressed during them, the move keeps its quick pace and automatic
// reward, but no further roll follows.
void MonopolyGameHandler::OnClick_StopAuto() {
    AudioManager::Instance()->PlaySoundBtnClose();
    isAuto = false;
    MonopolyGUI::Instance()->mainScreen->stopAutoRollBtn->SetActive(false);
}

void MonopolyGameHandler::OnClick_OpenAchievementPopup() {
    MonopolyGUI::Instance()->LoadAndShowAchievementPopup(nullptr, true);
}

void MonopolyGameHandler::OnClick_CloseGame() {
    // Stops a second press from asking for the unload again; the main screen's OnEnable makes the
    // button usable once more.
    MonopolyGUI::Instance()->mainScreen->backBtn->SetInteractable(false);
    AudioManager::Instance()->PlaySoundBtnClose();
    SingletonSceneManager::Instance()->UnloadAdditiveMonopolyScene();
}

// The main screen also calls this whenever it is enabled, hence the quiet return when the
// interface or its screen is not there.
void MonopolyGameHandler::CheckNotify() {
    const Ref<MonopolyGUI> gui = MonopolyGUI::Instance();
    if (!gui || !gui->mainScreen) return;
    gui->mainScreen->achievementNotify->SetActive(
        MonopolyBoard::HasUnclaimedMilestone(monopolyAchievementDatas, UserData().xmasEventData));
}

Routine MonopolyGameHandler::WaitAndMove(float timeInSeconds, bool _isAuto) {
    isAuto = _isAuto;
    co_await RealSeconds(timeInSeconds);
    diceValue = MonopolyGUI::Instance()->mainScreen->EndRoll();
    // May reach 36, which stands for the start block of the next lap: from block 33 a face of 3
    // gives 36, and DoMoveFollowPath turns that into 0.
    nextBlock = UserData().xmasEventData.currentBlock + diceValue;
    co_await Seconds(AFTER_ROLL_SECONDS);
    StartRoutine(DoMoveFollowPath());
}

Routine MonopolyGameHandler::DoMoveFollowPath() {
    // Copied once so that a stop pressed during the hops changes neither their pace nor the way
    // the reward is shown. The member is read again below to decide on another roll.
    const bool auto_ = isAuto;
    XmasEventDataRuntime& event = UserData().xmasEventData;
    Object& body = player->GetObject();
    // From block 33 with a target of 36, i runs 34, 35, 36; the last is the lap hop and lands on
    // index 0. A target within the lap never sets `lap`.
    for (int i = event.currentBlock + 1; i <= nextBlock; ++i) {
        player->OnStartJump();
        const bool lap = i >= MonopolyBoard::BLOCK_COUNT;
        RewardBlock& block = *rewardBlocks[static_cast<std::size_t>(lap ? 0 : i)];
        const Vec3 target = block.block()->jumpPoint->Position();
        const float seconds = auto_ ? AUTO_HOP_SECONDS : lap ? LAP_SECONDS : HOP_SECONDS;
        body.LookAt(Level(target, body.Position()));
        // Capturing `block` by reference reaches the RewardBlock in the ring, not a variable of
        // this pass, so the callback may run after the pass has ended.
        Tweens::Jump(body, target, lap ? LAP_POWER : HOP_POWER, 1, seconds).OnComplete(Guard([this, &block] {
            player->OnEndJump();
            block.OnBlockEnter();
        }));
        // As long as the jump itself, so the next hop sets off where this one lands.
        co_await Seconds(seconds);
        if (!lap) continue;
        // Has to precede LoadDataToBlock, which reads the level that this may raise. The reward
        // for the start block therefore comes from the last row of the level just entered.
        MonopolyBoard::EndLap(event, monopolyRoundConfigs,
                              auto_ ? MonopolyBoard::AUTO_LEVEL_BOUND : MonopolyBoard::MANUAL_LEVEL_BOUND);
        nextBlock = 0;
        LoadDataToBlock();
        break;
    }
    // Until here the record still names the block from which the roll set out.
    event.currentBlock = nextBlock;
    // Taken as a copy, so it does not depend on currentRewardData, which LoadDataToBlock replaces,
    // while this routine is suspended.
    const MonopolyDataConfig reward = MonopolyBoard::LandingReward(currentRewardData, event.currentBlock);
    const Ref<MonopolyGUI> gui = MonopolyGUI::Instance();
    if (!auto_) {
        co_await Seconds(BEFORE_REWARD_SECONDS);
        gui->ShowRewardPopup(reward.item, reward.value, Guard([this] {
                                 // The order matters: showing the main screen runs its OnEnable,
                                 // which hides the roll buttons, and MakeRollDice then brings them
                                 // back.
                                 MonopolyGUI::Instance()->ShowMainScreen();
                                 MakeRollDice();
                             }));
        co_return;
    }
    gui->mainScreen->stopAutoRollBtn->SetActive(false);
    gui->ShowAutoRewardPopup(reward.item, reward.value, {});
    // Rolls on without waiting for the popup, which the timer in MonopolyGUI claims meanwhile.
    // isAuto is false here if stop was pressed during the move.
    if (BagData().CountOf(MonopolyBoard::DIE_ITEM) > 0 && isAuto) {
        AutoRollDice();
        co_return;
    }
    isAuto = false;
    co_await Seconds(BEFORE_REWARD_SECONDS);
    // Ends the chain. This call and the popup's timer fall due at about the same moment; whichever
    // runs first settles the reward, and the other finds the popup hidden.
    gui->ShowMainScreen();
    gui->mainScreen->stopAutoRollBtn->SetActive(false);
    MakeRollDice();
}

}  // namespace vx
