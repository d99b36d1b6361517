#pragma once

#include <vector>

#include "core/template/Singleton.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "map/format/SceneryRecords.h"
#include "minigames/diceboard/BoardTiles.h"
#include "minigames/diceboard/MonopolyDataConfig.h"

namespace vx {

class AudioSource;
class CollectRewardPopup;
class Material;
class MonopolyBlock;
class PlayerAnimator;
class RewardBlock;
struct TextAsset;

/// The holiday dice board: one die a roll, a hop a block, the block's reward on landing, and a new level of rewards
/// after enough laps. Its progress lives in the user record's holiday event.
class MonopolyGameHandler : public Singleton<MonopolyGameHandler> {
public:
    /// Follows the character inside `mapBorder`; the move camera looks at it.
    Ref<Object> trackingPoint;
    MapLimitConfig mapBorder;
    /// The scene's own copy of the shared reward popup, for milestones and the holiday offer.
    Ref<CollectRewardPopup> collectionPopup;
    std::vector<MonopolyDataConfig> monopolyDataConfigs;
    std::vector<MonopolyRoundConfig> monopolyRoundConfigs;
    std::vector<MonopolyAchievementData> monopolyAchievementDatas;
    Asset<TextAsset> monopolyDataJson;
    Asset<TextAsset> monopolyRoundJson;
    Asset<TextAsset> monopolyAchievementJson;
    /// The block that the move under way ends on.
    int nextBlock = 0;
    Template<MonopolyBlock> blockPrefab;
    Template<> smokeEffectPrefab;
    /// The ring in walking order, from the start block.
    std::vector<Ref<RewardBlock>> rewardBlocks;
    /// Repeat every four blocks.
    std::vector<Asset<Material>> materialBlocks;
    Ref<Object> camera1;
    Ref<Object> camera2;
    Ref<PlayerAnimator> player;
    /// One for each look; see `SelectPlayer`.
    std::vector<Ref<PlayerAnimator>> players;
    Ref<AudioSource> diceSound;
    int diceValue = 6;
    bool isAuto = false;
    /// The rows of the level in play.
    std::vector<MonopolyDataConfig> currentRewardData;

    void Describe(Fields& f) override;
    void Validate() const override;

    void LoadRewardData();
    void LoadDataToBlock();
    PlayerAnimator& SelectPlayer();
    RewardBlock& GetNextRewardBlock() const;
    const Asset<Material>& GetMaterial(int index) const;
    void MakeRollDice();
    void SetCamera1();
    void SetCamera2();
    void RollDice();
    void AutoRollDice();
    void OnClick_StopAuto();
    void OnClick_OpenAchievementPopup();
    void OnClick_CloseGame();
    void CheckNotify();
    /// Before a block's body bounces, which its tile cannot do inside the combined mesh.
    void LoosenTile(const MonopolyBlock& block) { _tiles.Loosen(block); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartRolling(float seconds, bool auto_);
    Routine WaitAndMove(float timeInSeconds, bool _isAuto);
    Routine DoMoveFollowPath();
    Routine Hop(int block, bool lap);
    void ShowLandingReward(bool auto_);
    void RefreshRemainingDice();

    BoardTiles _tiles{*this};
};

}  // namespace vx
