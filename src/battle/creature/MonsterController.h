#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/creature/BaseAffection.h"
#include "battle/creature/ChanceBag.h"
#include "battle/creature/GuardList.h"
#include "battle/skills/MonsterActiveSkill.h"
#include "battle/skills/MonsterPassiveSkill.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "quest/dialogue/Warning.h"
#include "world/creation/IView.h"
#include "world/player/BaseController.h"
#include "world/player/BodyRoles.h"

namespace vx {

class AudioClip;
class BaseStatusSO;
class BattleSpecialSkill;
class EnemyAI;
class MonsterCanvas;
class MonsterStatus;
class UserMonsterActiveSkillDataRuntime;
class UserMonsterPassiveSkillDataRuntime;
enum class AnimationEventType;

/// The body of one creature: the player's follower, a wild one, one on a preview stage, and a fighter. A pooled body
/// serves many battles: ResetMonsterData and LoadData make it new for each. Which side it fights on is not its own:
/// it is an opponent while it stands on the enemy's field.
class MonsterController : public BaseController, public IFollow, public IBattle, public IView {
public:
    enum class StatsType { All, HP, Crit, Attack, Speed, Reset };
    /// The entries of `datas` in LoadData.
    enum LoadEntry { SPECIES, LEVEL, UNIQUE_ID, LOAD_ENTRY_COUNT };
    static constexpr int ACTIVE_SKILL_COUNT = 2;
    static constexpr int NO_SKILL = -1;

    // What it is. `id` is the species, and the level counts from 0.
    int level = 0;
    /// Its identity on its side: the saved creature's, or its place in the opponent's roster.
    int uniqueID = 0;
    /// Its element, from Grass 0 to Ghost 5.
    int type = 0;
    /// Not 0 for a legendary species.
    std::uint8_t rarity = 0;
    /// In the player's language, for its stage.
    std::string MonsterName;
    /// From 0.85 to 1, both included, drawn at each load.
    float xRandDamage = 1;

    // Its stats. `healthStat` is the most health, `chealth` what it has.
    float attackStat = 0;
    float healthStat = 0;
    float speedStat = 0;
    float critStat = 0;
    float chealth = 0;
    /// What the last stat change added to each, and whether the next one computes afresh.
    float modifyAtkValue = 0;
    float modifyHPValue = 0;
    float modifyCritValue = 0;
    float modifySpeedValue = 0;
    bool isChangedStats = true;

    // Its skills. Skill 1 opens at stage 1 and skill 2 at stage 2.
    int passiveSkillId = NO_SKILL;
    int activeSkillId1 = NO_SKILL;
    int activeSkillId2 = NO_SKILL;
    int skillID_1 = NO_SKILL;
    int skillID_2 = NO_SKILL;
    Asset<UserMonsterPassiveSkillDataRuntime> userMonsterPassiveSkill;
    MonsterPassiveSkill monsterPassiveSkill;
    std::array<Asset<UserMonsterActiveSkillDataRuntime>, ACTIVE_SKILL_COUNT> userMonsterActiveSkill;
    std::array<MonsterActiveSkill, ACTIVE_SKILL_COUNT> monsterActiveSkill;
    /// The slot of the skill in use, or NO_SKILL.
    int activeSkillID = NO_SKILL;
    /// Skill points earned in this battle, and what each skill costs now.
    float cSkillPow = 0;
    float skill1Pow = 0;
    float skill2Pow = 0;
    float maxSkillPow = 0;
    int skill1_usedCount = 0;
    int skill2_usedCount = 0;
    bool canUseSkill_1 = false;
    bool canUseSkill_2 = false;
    /// The next use costs nothing.
    bool freeUseSkill_1 = false;
    bool freeUseSkill_2 = false;

    // Its state in a battle.
    /// From entering the field until it faints.
    bool stillAlive = false;
    /// Statuses clear these two.
    bool canAction = true;
    bool canSwitchIn = true;
    /// It strikes without the player's choice, at its own partner when it has one.
    bool isBerserk = false;
    bool isActioned = false;
    /// The moment of release in a special attack or skill has come.
    bool isSpecialAtk = false;
    bool canDodge = true;
    int attackedCount = 0;
    int getDamageCount = 0;

    // What happened in this battle.
    std::shared_ptr<AttackAffection> attackAffection;
    /// Its statuses, oldest first; at most as many as its HUD has room for.
    std::vector<std::shared_ptr<MonsterStatus>> listMonsterStatus;
    /// Filled by a status that forbids attacking: a refused attack plays and deals nothing.
    GuardList<IDamageSource> listCanAttack;
    GuardList<IDamageSource> listCanTakeDamage;
    GuardList<IHealSource> listCanHeal;
    /// The AI's attack strengths for this creature, 0 to 2.
    std::vector<int> atkQueue;
    Ref<MonsterController> mtarget;
    Ref<BattleSpecialSkill> specialSkill;
    Ref<EnemyAI> enemyAI;
    ChanceBag dodgeBag;
    ChanceBag critBag;

    // Its body.
    Ref<MonsterCanvas> monsterCanvas;
    Ref<Warning> warningSign;
    CharacterSign characterSign = CharacterSign::Dangerous;
    Ref<Object> blobShadow;
    Ref<Object> hitPoint;
    Ref<Object> firePoint;
    Ref<Object> skillFirePoint;
    /// Its own special attack.
    Template<BattleSpecialSkill> specialSkillPrefab;
    /// Where it stands and faces on the field.
    Vec3 originPos{0};
    Vec3 originForward{0, 0, 1};
    /// The squared distance to the player below which a follower stands still.
    float followDistance = 0.3f;
    float minFollowSpeed = 1;
    /// The speed factor for each unit of squared distance.
    float maxFollowSpeed = 2;
    /// How far before its target a normal attack stops.
    float attackDistance = 0.6f;
    Asset<AudioClip> voiceSfx;

    void Describe(Fields& f) override;
    void Validate() const override;

    // Loading. The battle controller resets a body before each load and after the battle.
    /// Species, level and unique id.
    void LoadData(std::span<const int> datas) override;
    void ResetMonsterData();
    float GetAttack() const;
    float GetSpeed() const;
    /// The damage of the skill in use, or of a plain strike without one.
    float GetSkillAttack() const;
    /// Its name in the battle log: red for an opponent, blue for the player's.
    std::string GetMonsterNameColor() const;
    bool IsOpponent() const;
    /// The field of its own side, and the other.
    const MonsterList& OwnSide() const;
    const MonsterList& OtherSide() const;
    void InitPassiveSkill();
    void InitActiveSkill();
    /// Shows the effect of a passive entry on it for a moment.
    void SpawnSkillFx(int id);
    const std::vector<std::shared_ptr<BaseAffection>>& ListAffection() const { return _listAffection; }
    void AddAffection(std::shared_ptr<BaseAffection> affection) { _listAffection.push_back(std::move(affection)); }

    // Damage, heals and stat changes.
    bool CanTakeDamage(const IDamageSource& source) const { return listCanTakeDamage.Allows(source); }
    bool CanHeal(const IHealSource& source) const { return listCanHeal.Allows(source); }
    bool CanModifyHealthSource(const IModifyHealthSource& source) const {
        return _listCanModifyHealthSource.Allows(source);
    }
    bool CanApplyStatus(const BaseStatusSO& status) const { return _listCanApplyStatus.Allows(status); }
    GuardList<BaseStatusSO>& ListCanApplyStatus() { return _listCanApplyStatus; }
    GuardList<IModifyHealthSource>& ListCanModifyHealthSource() { return _listCanModifyHealthSource; }
    /// Raised with every heal that passes its guards.
    Callbacks<const BaseAffection&>& OnHeal() { return _onHeal; }

    /// Hits the source's target with it, unless this creature's guards refuse.
    void TakeDamage(const std::shared_ptr<BaseAffection>& source);
    /// Returns whether the hit missed.
    bool GetDamage(float damage, float couterValue, bool isCrit) override;
    static float CalculateDamage(float damage, float couterValue, bool isCrit);
    void Heal(const std::shared_ptr<BaseAffection>& source);
    void ModifyHealth(const std::shared_ptr<BaseAffection>& source);
    /// A change of `value` percent, or a reset to the tables.
    void ModifyStats(StatsType statsType, float value);
    void SetDodge(float dodgeRate);
    void SetNewDodge(float modifyLevel);
    void SetCrit();
    void SetNewCrit(float modifyLevel);
    bool GetDodge();
    bool GetCrit();
    void MonsterFaintedHandle();
    void SetLastAttack(float /*atk*/) {}

    // Acting.
    void NormalAttack(IBattle& target) override;
    void SpecialAttack(IBattle& target) override;
    void UseSkill(bool isPlayer, MonsterController& target, bool isSkill1, bool forceUseSkill);
    /// The first other creature of its holder's field, or the holder.
    MonsterController& GetAllyTarget(MonsterController& owner) const;
    void ResetTurn() override;
    void OnApplyStatus(MonsterController* source, int status, float value, int turnLeft, bool isActiveInPreAction,
                       int activeTime);
    void OnStatusExpire(const MonsterStatus& monsterStatus);
    /// Drops every record of that status, without undoing it.
    void OnRemoveStatus(const BaseStatusSO& statusSO);
    /// Lets each status act at one tick, newest first, waiting for the log after each.
    Routine CheckStatusOnTurn(bool isActiveInPreAction, int activeTime);

    // Following and previews.
    void StartFollow() override;
    void UpdateInput(const Vec3& input) override { SetInputDirection(input); }
    void SetInstantPosition(const Vec3& position) override { SetPosition(position); }
    /// Jumps, at twice the speed for a moment.
    void DoJumpBooster(float height) override;
    void SetView(const Vec3& position) override;
    void EndView() override;
    void StartViewAction() override;

    // Its presence in a battle.
    void StartBattle(const Vec3& position, const Quat& rotation) override;
    void EndBattle() override;
    void InitMonsterCanvas();
    void ShowMonsterCanvas();
    void HideMonsterCanvas();
    void ShowWarningSign();
    void HideWarningSign();
    /// Shows or hides its meshes, and its HUD with them.
    void SkinnedMeshShowOrHideHandle(bool isEnable);
    void ResetMaterialColor();
    /// Calls out, unless it has just done so.
    void PlayVoiceSfx();
    /// A flash is running.
    bool IsOnRim() const { return _onRim; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(AnimationEventType type);
    void ShowHealth();
    void ShowMiss();
    void ShowHit(float atk, float healthBefore, bool isCrit);
    void SetTint(const Color& tint);
    void ApplyShadowQuality();
    Routine IEHitFlash();
    Routine IEBlinkOut();
    Routine IEFaintOut();
    Routine IESpecialAttack();
    Routine IEUseSkill(int id, Ref<MonsterController> target, std::shared_ptr<AttackAffection> affection);
    Routine IEResetTurn();

    std::vector<std::shared_ptr<BaseAffection>> _listAffection;
    GuardList<BaseStatusSO> _listCanApplyStatus;
    GuardList<IModifyHealthSource> _listCanModifyHealthSource;
    Callbacks<const BaseAffection&> _onHeal;
    std::unique_ptr<MonsterAttackAction> _attackAction;
    bool _onRim = false;
    double _voiceFreeAt = 0;
};

}  // namespace vx
