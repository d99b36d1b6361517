/*
 * Loads a creature's numbers and skills from the tables and runs what its pooled body shows: HUD,
 * warning sign, tint, shadow and voice. ResetMonsterData clears what a battle left behind,
 * LoadData fills in the new creature, and StartBattle then hands those values to the HUD and
 * listens for animation events until EndBattle. Sides are looked up through the battle controller
 * at each call and never stored here. A flash or blink can be cut short, so OnEnable restores the
 * tint and the meshes.
 */
#include "battle/creature/MonsterController.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/CreatureFormulas.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/skills/BattleSpecialSkill.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"
#include "battle/turns/EnemyAI.h"
#include "battle/ui/EnemyHPBarUI.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Quality.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr float BOOST_SECONDS = 0.5f;
constexpr float VOICE_REST_SECONDS = 3;
constexpr float LEAST_RANDOM_DAMAGE = 0.85f;
// A float holds every whole number up to 2^24 exactly, so no step of the draw is lost in the
// conversion.
constexpr int RANDOM_DAMAGE_STEPS = 1 << 24;
constexpr float FIRST_BATTLE_HEALTH = 2;
constexpr float FIRST_BATTLE_SPEED = 5;
constexpr float SKILL_FX_SECONDS = 3;
/// At the highest quality bodies cast real shadows.
constexpr int REAL_SHADOW_QUALITY = 4;

// Null without a manager or a battle controller, as for a follower outside battle, so callers test
// the result.
ZKR::BattleController* Battle() {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

// Table rows may list fewer skills, passives or costs than there are slots; the missing ones get
// the fallback instead of reading past the end.
int EntryOr(const std::vector<int>& list, std::size_t index, int fallback) {
    return index < list.size() ? list[index] : fallback;
}

float EntryOr(const std::vector<float>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0.0f;
}

template <class T>
Asset<T> Find(const std::map<int, Asset<T>>& table, int id) {
    // Searching with `find` leaves the shared table unchanged, and an unknown id yields an empty
    // asset.
    const auto found = table.find(id);
    return found == table.end() ? Asset<T>() : found->second;
}

}  // namespace

VX_REGISTER(MonsterController);

void MonsterController::Describe(Fields& f) {
    BaseController::Describe(f);
    f.Require("monsterCanvas", monsterCanvas);
    f.Require("warningSign", warningSign);
    f.Add("characterSign", characterSign);
    f.Add("blobShadow", blobShadow);
    f.Require("hitPoint", hitPoint);
    f.Require("firePoint", firePoint);
    f.Require("skillFirePoint", skillFirePoint);
    f.Add("specialSkillPrefab", specialSkillPrefab);
    f.Add("followDistance", followDistance);
    f.Add("minFollowSpeed", minFollowSpeed);
    f.Add("maxFollowSpeed", maxFollowSpeed);
    f.Add("attackDistance", attackDistance);
    f.Require("voiceSfx", voiceSfx);
}

void MonsterController::Validate() const {
    BaseController::Validate();
    // The negative case is refused along with 0, so a prefab with a bad distance is reported by
    // its field name.
    if (attackDistance <= 0) throw Error("attackDistance must be above 0");
}

// Loading

void MonsterController::LoadData(std::span<const int> datas) {
    // The size is checked before any field is written, so a short span leaves the previous
    // creature intact.
    if (datas.size() < LOAD_ENTRY_COUNT) throw Error("a creature loads from its species, level and unique id");
    id = datas[SPECIES];
    level = datas[LEVEL];
    uniqueID = datas[UNIQUE_ID];
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const MonsterDataConfig& row = tables.GetMonsterDataConfig(id);
    const int stage = tables.GetEvolutionLevel(id, level);
    // `at` throws when the row has no name for this stage; by then the id, level and unique id
    // have already changed.
    MonsterName = row.names.at(stage);
    // Both ends can come up, the full attack too.
    const float share = static_cast<float>(Random::Shared().Range(0, RANDOM_DAMAGE_STEPS + 1)) / RANDOM_DAMAGE_STEPS;
    // The share is squeezed into the top 15 percent: 0 gives 0.85, 0.5 gives 0.925 and 1 gives 1.
    // The `min` stops float rounding from going above 1.
    xRandDamage = std::min(LEAST_RANDOM_DAMAGE + (1 - LEAST_RANDOM_DAMAGE) * share, 1.0f);
    attackStat = CreatureFormulas::LoadAttack(xRandDamage, level, tables.GetAttackStat(id, level));
    healthStat = tables.GetHealthStat(id, level);
    speedStat = tables.GetSpeedStat(id, level);
    // The first battle's opponent is made strong enough to last until its scripted end.
    if (OtherData().firstBattle && IsOpponent()) {
        healthStat *= FIRST_BATTLE_HEALTH;
        speedStat *= FIRST_BATTLE_SPEED;
    }
    critStat = tables.GetCritStat(id, level);
    type = tables.GetMonsterType(id);
    rarity = row.rarity;
    canDodge = true;
    // Copied after the first-battle boost, so a boosted creature also starts with full health: a
    // table value of 50 gives 100 of 100.
    chealth = healthStat;
    // Stage 0 has neither skill open, stage 1 only the first, and stage 2 both.
    canUseSkill_1 = stage > 0;
    canUseSkill_2 = stage > 1;
    SetCrit();

    activeSkillId1 = EntryOr(row.skills, 0, NO_SKILL);
    activeSkillId2 = EntryOr(row.skills, 1, NO_SKILL);
    passiveSkillId = EntryOr(row.passives, 0, NO_SKILL);
    skillID_1 = activeSkillId1;
    skillID_2 = activeSkillId2;
    const NewSkillDataSO* skills = DatasSO::Instance()->newSkillDataSO.Get();
    // Slot order matters: `activeSkillID` indexes this array, so 0 must stay the first skill of
    // the row and 1 the second.
    userMonsterActiveSkill = {
        skills ? Find(skills->dictionaryActiveSkill, activeSkillId1) : Asset<UserMonsterActiveSkillDataRuntime>(),
        skills ? Find(skills->dictionaryActiveSkill, activeSkillId2) : Asset<UserMonsterActiveSkillDataRuntime>()};
    userMonsterPassiveSkill =
        skills ? Find(skills->dictionaryPassiveSkill, passiveSkillId) : Asset<UserMonsterPassiveSkillDataRuntime>();

    cSkillPow = 0;
    skill1Pow = EntryOr(row.mana, 0);
    skill2Pow = EntryOr(row.mana, 1);
    skill1_usedCount = 0;
    skill2_usedCount = 0;
    // The dearer skill sets the maximum: costs of 30 and 50 give 50, and a row without costs gives
    // 0.
    maxSkillPow = std::max(skill1Pow, skill2Pow);
    const ZKR::BattleController* battle = Battle();
    freeUseSkill_1 = freeUseSkill_2 = battle && battle->useSkillFree;
}

// Leaves identity, stats and health alone, which are LoadData's part. Statuses are dropped without
// being undone, so the flags they may have changed are set back here by hand.
void MonsterController::ResetMonsterData() {
    getDamageCount = 0;
    attackedCount = 0;
    dodgeBag.refused = 0;
    critBag.refused = 0;
    canAction = true;
    canSwitchIn = true;
    isBerserk = false;
    isChangedStats = true;
    isActioned = false;
    listMonsterStatus.clear();
    listCanAttack.Clear();
    listCanTakeDamage.Clear();
    listCanHeal.Clear();
    _listCanApplyStatus.Clear();
    _listCanModifyHealthSource.Clear();
    _listAffection.clear();
    isSpecialAtk = false;
    atkQueue.clear();
    // The icons mirror `listMonsterStatus`, so both are emptied together.
    if (monsterCanvas) monsterCanvas->ClearAllSkill();
}

float MonsterController::GetAttack() const {
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 12.5 gives 12 and 13.5 gives 14.
    return std::nearbyint(attackStat);
}

float MonsterController::GetSpeed() const {
    return std::nearbyint(speedStat);
}

float MonsterController::GetSkillAttack() const {
    // Starts from the table's attack and not `attackStat`, so neither the random share nor a stat
    // change enters through this value.
    const float tableAttack = DataConfigManager::Instance()->GetAttackStat(id, level);
    // NO_SKILL is -1 and would index outside the array, so the slot is tested first. No skill, or
    // an empty slot, passes -1 as the percentage.
    const bool inUse = activeSkillID == 0 || activeSkillID == 1;
    const UserMonsterActiveSkillDataRuntime* skill = inUse ? userMonsterActiveSkill[activeSkillID].Get() : nullptr;
    return CreatureFormulas::SkillAttack(level, tableAttack, skill ? skill->PowerPercent() : -1);
}

std::string MonsterController::GetMonsterNameColor() const {
    return (IsOpponent() ? "<color=red>" : "<color=blue>") + MonsterName + "</color>";
}

bool MonsterController::IsOpponent() const {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager && manager->isOpponent(*this);
}

const MonsterList& MonsterController::OwnSide() const {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no battle.
    static const MonsterList NONE;
    const ZKR::BattleController* battle = Battle();
    if (!battle) return NONE;
    return IsOpponent() ? battle->allSelectedEnemyMonster : battle->allSelectedPlayerMonster;
}

const MonsterList& MonsterController::OtherSide() const {
    static const MonsterList NONE;
    const ZKR::BattleController* battle = Battle();
    if (!battle) return NONE;
    return IsOpponent() ? battle->allSelectedPlayerMonster : battle->allSelectedEnemyMonster;
}

void MonsterController::InitPassiveSkill() {
    // Call this once the battle controller exists and the body is on its field; earlier, both
    // lists are the empty one or the sides are swapped.
    monsterPassiveSkill.Init(*this, OwnSide(), OtherSide());
}

void MonsterController::InitActiveSkill() {
    for (int slot = 0; slot < ACTIVE_SKILL_COUNT; ++slot)
        monsterActiveSkill[slot].Init(*this, OwnSide(), OtherSide(), slot);
}

void MonsterController::SpawnSkillFx(int skillId) {
    const Template<>& effect = DatasSO::Instance()->GetPassiveSkillDataRuntime(skillId).effect;
    if (effect) EffectManager::Instance()->SpawnEffect(effect, Position(), GetObject().Rotation(), SKILL_FX_SECONDS);
}

// The body

void MonsterController::OnCreate() {
    BaseController::OnCreate();
    InitMonsterCanvas();
    ResetMaterialColor();
}

void MonsterController::OnEnable() {
    BaseController::OnEnable();
    ResetMaterialColor();
    // IEBlinkOut ends with every mesh off, and a reused body would otherwise come back invisible.
    for (ModelRenderer* mesh : GetObject().GetAllInChildren<ModelRenderer>()) mesh->SetEnabled(true);
    ApplyShadowQuality();
    // Paired with the removal in OnDisable, so a pooled body at rest is not called when the
    // quality changes.
    Quality::Changed().Add(this, &MonsterController::ApplyShadowQuality);
}

void MonsterController::OnDisable() {
    BaseController::OnDisable();
    // The linked bar belongs to the battle screen, not to this body, so it has to be hidden
    // separately.
    if (monsterCanvas && monsterCanvas->enemyHPBarUI) monsterCanvas->enemyHPBarUI->SetActive(false);
    Quality::Changed().Remove(this, &MonsterController::ApplyShadowQuality);
}

void MonsterController::ApplyShadowQuality() {
    // The blob stands in for the real shadow, so it is off only at level 4, where both would show
    // at once.
    if (blobShadow) blobShadow->SetActive(Quality::Level() != REAL_SHADOW_QUALITY);
}

void MonsterController::StartFollow() {
    HideMonsterCanvas();
    HideWarningSign();
}

void MonsterController::DoJumpBooster(float height) {
    DoJump(height);
    Timer::Schedule(this, BOOST_SECONDS, [this, usual = bonusSpeed] { bonusSpeed = usual; });
    bonusSpeed *= 2;
}

void MonsterController::SetView(const Vec3& position) {
    HideWarningSign();
    Park(position, NO_ROTATION);
    // Facing is set relative to the parent, so on a turned stage the creature turns with it.
    GetObject().SetLocalRotation(NO_ROTATION);
    InitMonsterCanvas();
}

void MonsterController::EndView() {
    Capsule().SetEnabled(true);
}

void MonsterController::StartViewAction() {
    GetAnimator().OnEvolution();
}

// LoadData must have run, since the HUD takes its health, level, species and rarity from here.
void MonsterController::StartBattle(const Vec3& position, const Quat& rotation) {
    stillAlive = true;
    GetAnimator().eventCallback.Add(this, &MonsterController::OnAnimationEvent);
    GetAnimator().OnBattleMode(true);
    Park(position, rotation);
    if (monsterCanvas) {
        // Whole numbers go to the HUD: 57.8 of 80.5 appears as 57 of 80, while the creature keeps
        // its fractions.
        monsterCanvas->OnLoad(std::trunc(chealth), std::trunc(healthStat), level, id, rarity != 0);
    }
    ShowMonsterCanvas();
    ApplyShadowQuality();
}

void MonsterController::EndBattle() {
    GetAnimator().eventCallback.Remove(this, &MonsterController::OnAnimationEvent);
    HideMonsterCanvas();
    StopActivity();
    // The routines of a flash and of a blink end here, so their marks must too.
    _onRim = false;
}

// Safe to repeat: it searches only for what is not yet found, but each call also hides both the
// HUD and the sign. ShowMonsterCanvas therefore switches the HUD on after it.
void MonsterController::InitMonsterCanvas() {
    if (!monsterCanvas) monsterCanvas = GetObject().GetInChildren<MonsterCanvas>();
    if (!warningSign) warningSign = GetObject().GetInChildren<Warning>();
    if (warningSign) {
        warningSign->SetCharacterSign(characterSign);
        warningSign->SetActive(false);
    }
    if (monsterCanvas) monsterCanvas->SetActive(false);
}

void MonsterController::ShowMonsterCanvas() {
    InitMonsterCanvas();
    if (monsterCanvas) monsterCanvas->SetActive(true);
    if (warningSign) warningSign->SetActive(false);
}

void MonsterController::HideMonsterCanvas() {
    // Initialises only when the HUD is unknown, because doing so would also hide a warning sign
    // that is showing.
    if (!monsterCanvas) InitMonsterCanvas();
    if (monsterCanvas) monsterCanvas->SetActive(false);
}

void MonsterController::ShowWarningSign() {
    if (warningSign) warningSign->SetActive(true);
}

void MonsterController::HideWarningSign() {
    if (warningSign) warningSign->SetActive(false);
}

void MonsterController::SkinnedMeshShowOrHideHandle(bool isEnable) {
    for (ModelRenderer* mesh : GetObject().GetAllInChildren<ModelRenderer>()) mesh->SetEnabled(isEnable);
    if (isEnable) {
        ShowMonsterCanvas();
    } else {
        HideMonsterCanvas();
    }
}

void MonsterController::ResetMaterialColor() {
    SetTint(WHITE);
}

void MonsterController::SetTint(const Color& tint) {
    for (ModelRenderer* mesh : GetObject().GetAllInChildren<ModelRenderer>()) mesh->tint = tint;
}

void MonsterController::PlayVoiceSfx() {
    // A time and not a flag with a timer, which would stay set on a body that is hidden meanwhile.
    if (!voiceSfx || Time::Now() < _voiceFreeAt) return;
    _voiceFreeAt = Time::Now() + VOICE_REST_SECONDS;
    AudioManager::Instance()->PlaySoundSFX(voiceSfx);
}

// Three bright pulses of 0.15, 0.1 and 0.1 seconds with gaps of 0.05, 0.45 seconds in all.
// `_onRim` stays set throughout, gaps included, so IsOnRim covers the whole flash.
Routine MonsterController::IEHitFlash() {
    static const Color BRIGHT{2, 2, 2, 1};
    _onRim = true;
    SetTint(BRIGHT);
    co_await Seconds(0.15);
    SetTint(WHITE);
    co_await Seconds(0.05);
    SetTint(BRIGHT);
    co_await Seconds(0.1);
    SetTint(WHITE);
    co_await Seconds(0.05);
    SetTint(BRIGHT);
    co_await Seconds(0.1);
    SetTint(WHITE);
    _onRim = false;
}

Routine MonsterController::IEBlinkOut() {
    constexpr int TOGGLES = 7;
    constexpr double TOGGLE_SECONDS = 0.075;
    const std::vector<ModelRenderer*> meshes = GetObject().GetAllInChildren<ModelRenderer>();
    // Seven toggles of 0.075 seconds take about 0.525 seconds. The count is odd, so a visible mesh
    // ends hidden.
    for (int toggle = 0; toggle < TOGGLES; ++toggle) {
        for (ModelRenderer* mesh : meshes) mesh->SetEnabled(!mesh->IsEnabled());
        co_await Seconds(TOGGLE_SECONDS);
    }
    // A mesh that was already hidden at the start would end visible after an odd number of
    // toggles, so all are switched off explicitly.
    for (ModelRenderer* mesh : meshes) mesh->SetEnabled(false);
}

}  // namespace vx
