#pragma once

#include <array>
#include <map>

#include "core/data/AchievementDataConfig.h"
#include "core/data/BattleRewardConfig.h"
#include "core/data/Element.h"
#include "core/data/MonsterDataConfig.h"
#include "core/services/DialogTextConfig.h"
#include "core/template/Singleton.h"

namespace vx {

/// The static tables (species, rewards, texts, achievements) and the formulas over them. It outlives scene loads.
class DataConfigManager : public Singleton<DataConfigManager> {
public:
    static constexpr std::string_view NULL_DIALOGUE_TEXT = "??????";
    /// The steps of the dodge and critical chances, in percent.
    static constexpr std::array<float, 4> RATES{16.6f, 20, 25, 33.33f};

    /// Reads the tables. Throws when one of them, or a registry, is missing or damaged: the game cannot go on then.
    void Init();

    const std::vector<MonsterDataConfig>& MonsterRawDatas() const { return _monsters; }
    const std::vector<AchievementDataConfig>& AchievementDataConfigs() const { return _achievements; }
    /// The text in the player's language; NULL_DIALOGUE_TEXT for an unknown key.
    std::string GetDialogText(std::string_view key) const;
    bool HasDialogText(std::string_view key) const { return _dialogs.find(key) != _dialogs.end(); }

    /// Null for an unknown species.
    const MonsterDataConfig* FindMonsterDataConfig(int id) const;
    /// An empty row for an unknown species. The formulas below throw for one.
    const MonsterDataConfig& GetMonsterDataConfig(int id) const;

    /// Elements are given as their index.
    int GetMonsterType(int id) const { return GetMonsterDataConfig(id).ElementIndex(); }
    static std::string GetTypeName(int index);
    static float GetCouterValue(int attackerType, int targetType) {
        return ELEMENT_COUNTERS.at(attackerType).at(targetType);
    }

    int GetEvolutionLevel(int id, int level) const { return Species(id).Stage(level); }
    float GetStat(int id, int level, StatKind kind) const { return Species(id).BaseStat(level, kind); }
    float GetEvoStat(int id, int level) const { return Species(id).StageBonus(level); }
    float GetAttackStat(int id, int level) const { return Species(id).Stat(level, StatKind::Attack); }
    float GetHealthStat(int id, int level) const { return Species(id).Stat(level, StatKind::Health); }
    float GetSpeedStat(int id, int level) const { return Species(id).Stat(level, StatKind::Speed); }
    float GetCritStat(int id, int level) const { return Species(id).Stat(level, StatKind::Crit); }
    LevelCost GetCost(int id, int level) const { return Species(id).Cost(level); }
    EvoCost GetEvoCost(int id, int level) const { return Species(id).NextEvoCost(level); }

    /// The chance, one of RATES, that a stat gives a creature whose health stat is now `healthStat`.
    float GetDodgeRate(int id, int level, float healthStat, float speed) const;
    float GetCritRate(int id, int level, float healthStat, float crit) const {
        return GetDodgeRate(id, level, healthStat, crit);
    }
    /// The same for a stat already given in percent of the root of attack times health.
    static float GetDodgeRate(float value);
    static float GetCritRate(float value) { return GetDodgeRate(value); }
    /// Moves a chance by whole steps of RATES.
    static float GetCritAndDodgeLevel(float modifyLevel, float value);

    /// The first table pays ordinary wild battles (`isReward1`), the second trainers and legendary creatures.
    const BattleRewardConfig& GetBattleRewardConfig(float point) const { return FindBattleReward(_rewards, point); }
    const BattleRewardConfig& GetBattleRewardConfig_2(float point) const { return FindBattleReward(_rewards2, point); }
    /// What rewards are multiplied by, for the player's starter in the current world.
    float CheckBattleRewardBonus() const;
    int GetBattleCoinReward(float point, bool isReward1) const {
        return Reward(point, isReward1, &BattleRewardConfig::coin);
    }
    int GetBattleFoodReward(float point, bool isReward1) const {
        return Reward(point, isReward1, &BattleRewardConfig::food);
    }
    int GetBattleDiamondReward(float point, bool isReward1) const {
        return Reward(point, isReward1, &BattleRewardConfig::diamond);
    }

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
    const MonsterDataConfig& Species(int id) const;
    int Reward(float point, bool isReward1, int BattleRewardConfig::*currency) const;

    std::vector<MonsterDataConfig> _monsters;
    std::vector<BattleRewardConfig> _rewards;
    std::vector<BattleRewardConfig> _rewards2;
    std::vector<BattleRewardBonusConfig> _rewardBonuses;
    std::map<std::string, DialogTextConfig, std::less<>> _dialogs;
    std::vector<AchievementDataConfig> _achievements;
};

}  // namespace vx
