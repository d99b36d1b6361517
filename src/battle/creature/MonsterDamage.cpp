// How a creature takes hits, heals, health changes and stat changes, and how it faints.
#include "base/Format.h"
#include "battle/catching/CatchPanel.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/CreatureFormulas.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/turns/EnemyAI.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/EnemyHPBarUI.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/math/Random.h"
#include "engine/model/ModelRenderer.h"
#include "engine/scene/Pool.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "ui/markers/WorldToastPanel.h"
#include "world/player/PlayerAnimator.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float TOAST_HEIGHT = 0.6f;
constexpr float SHAKE_STRENGTH = 8;
constexpr float SHAKE_SECONDS = 0.3f;
/// A full special attack: always critical and never dodged.
constexpr float FULL_SPECIAL = 3;
constexpr float CATCH_CAMERA_DELAY = 1;
constexpr float CATCH_MODE_DELAY = 0.3f;
constexpr float BAR_HIDE_DELAY = 0.5f;
constexpr float BLINK_DELAY = 1;

// Returns null when there is no battle manager or it holds no controller, so callers check the
// result before using it.
ZKR::BattleController* Battle() {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

// Without a battle the bonus is 1, which never equals FULL_SPECIAL, so the checks for a full
// special fail and the ordinary bag draws apply.
float BonusDamage() {
    const ZKR::BattleController* battle = Battle();
    return battle ? battle->bonusDamage : 1;
}

// Membership goes by identity: a different creature of the same kind and level does not count.
bool IsOn(const MonsterList& side, const MonsterController& monster) {
    return std::ranges::any_of(side, [&](const Ref<MonsterController>& each) { return each.Get() == &monster; });
}

bool IsOnPlayerField(const MonsterController& monster) {
    const ZKR::BattleController* battle = Battle();
    return battle && IsOn(battle->allSelectedPlayerMonster, monster);
}

bool IsOnEnemyField(const MonsterController& monster) {
    const ZKR::BattleController* battle = Battle();
    return battle && IsOn(battle->allSelectedEnemyMonster, monster);
}

void Say(std::string_view key, const MonsterController& named) {
    BattleBarkUI::Show(key, {named.GetMonsterNameColor()});
}

/// The creature that the turn's messages name: the turn's target, or, when there is none (a passive at the start of
/// a turn), the one that was hit.
const MonsterController& Named(const MonsterController& hit) {
    const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance();
    const MonsterController* target = turns ? turns->targetMonter.Get() : nullptr;
    return target ? *target : hit;
}

void Toast(const Vec3& position, std::string text) {
    EffectManager::Instance()->GetWorldToastPanel(position + Vec3(0, TOAST_HEIGHT, 0)).Show(std::move(text));
}

void ShakeCamera() {
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->Shake(SHAKE_STRENGTH, SHAKE_SECONDS);
}

/// The scripted first battle, by the turn that the acting creature has reached.
enum class Script { None, Hit, Miss };

}  // namespace

float MonsterController::CalculateDamage(float damage, float couterValue, bool isCrit) {
    return CreatureFormulas::CalculateDamage(damage, couterValue, isCrit);
}

// Runs on the creature that keeps the record, while the damage lands on the record's own target
// through that target's GetDamage. A null source, or one that is no damage record, is ignored. An
// accepted record that lacks a target or an attacker is still listed but hurts nobody.
void MonsterController::TakeDamage(const std::shared_ptr<BaseAffection>& source) {
    auto* damage = dynamic_cast<IDamageSource*>(source.get());
    if (!damage || !CanTakeDamage(*damage)) return;
    MonsterController* target = damage->GetTargetDamage();
    const MonsterController* attacker = source->sourceAffection.Get();
    if (target && attacker) {
        // The attacker's type comes first and the target's second. The result is the factor that
        // GetDamage compares with 1 to choose its message.
        const float counter = DataConfigManager::GetCouterValue(attacker->type, target->type);
        // A true result means the hit missed, so the record is marked as dodged before it goes
        // into the list.
        if (target->GetDamage(damage->GetDamageAmount(), counter, damage->IsCrit())) damage->SetDodged();
    }
    _listAffection.push_back(source);
}

// Applies one hit to this creature and returns true if it missed. The order is: settle dodge or
// script, change health, report the attack, show it, and only then faint. A miss returns before
// health is touched.
bool MonsterController::GetDamage(float damage, float couterValue, bool isCrit) {
    // GetDodge stands on the left so that it runs even when canDodge is false or the script below
    // decides the outcome. Swapping the operands would skip that draw and change which results
    // later hits get from the bag.
    const bool dodged = GetDodge() && canDodge;
    Script script = Script::None;
    if (OtherData().firstBattle) {
        const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance();
        const MonsterController* acting = turns ? turns->curMonster.Get() : nullptr;
        // With no acting creature the turn is -1, which matches no branch below, so the hit
        // follows the normal rules even in the first battle.
        const int turn = acting ? acting->attackedCount : -1;
        if (turn >= 0 && turn <= 2) {
            if (IsOnPlayerField(*this)) {
                couterValue = 1;
                // On turn 2 the player's creature is dealt half of its current health as raw
                // damage, for example 40 when it has 80. The factor of 1 and the cleared critical
                // are what go into the formula with it.
                if (turn == 2) damage = 0.5f * chealth;
            }
            isCrit = false;
            script = Script::Hit;
        } else if (turn == 3 && IsOnPlayerField(*this)) {
            script = Script::Miss;
        } else if (turn == 3 && IsOnEnemyField(*this)) {
            // The raw damage equals the opponent's maximum health, whatever the caller passed in,
            // and it counts as a critical. The counter factor is left as given.
            damage = healthStat;
            isCrit = true;
            script = Script::Hit;
        }
    }
    // A scripted hit ignores the dodge already drawn, and a scripted miss needs none. The draw
    // counts only when no script applies.
    if (script == Script::Miss || (script == Script::None && dodged)) {
        ShowMiss();
        return true;
    }

    const float atk = CalculateDamage(damage, couterValue, isCrit);
    // Kept because the next line overwrites chealth, and ShowHit needs the old value to cap the
    // number it shows.
    const float healthBefore = chealth;
    chealth = CreatureFormulas::HealthAfterHit(chealth, atk);
    if (const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance())
        manager->UpdateLastAttack(*this, atk);
    ShakeCamera();
    ShowHealth();
    // A factor of exactly 1 shows neither message, which is why scripted hits on the player's side
    // stay silent here.
    if (couterValue > 1) Say("Counter1Description", Named(*this));
    if (couterValue < 1) Say("Counter2Description", Named(*this));
    if (stillAlive) ShowHit(atk, healthBefore, isCrit);
    // The test is for exactly 0, so fainting depends on HealthAfterHit returning precisely 0 for a
    // lethal hit. MonsterFaintedHandle clears stillAlive, so another hit on an emptied creature
    // does not make it faint twice.
    if (chealth == 0 && stillAlive) MonsterFaintedHandle();
    return false;
}

// A miss is also reported as the last attack, with damage 0, so that the manager hears of each
// outcome of GetDamage.
void MonsterController::ShowMiss() {
    Say("DodgeDescription", *this);
    Toast(Position(), "Miss");
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().atkMissSFx);
    if (const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance()) manager->UpdateLastAttack(*this, 0);
}

void MonsterController::ShowHit(float atk, float healthBefore, bool isCrit) {
    if (!_onRim) StartRoutine(IEHitFlash());
    GetAnimator().OnHit();
    EffectManager& effects = *EffectManager::Instance();
    effects.PlayHitSound();
    // The number shown is capped at the health that was there to lose: a hit of 50 on a creature
    // with 30 left shows 30.
    const std::string shown = ToText(std::min(atk, healthBefore));
    const Vec3 at = hitPoint ? hitPoint->Position() : Position();
    if (isCrit) {
        // A strike whose timing bar was stopped at its best rings louder than a plain critical.
        const AudioAssetSO& clips = AudioManager::Clips();
        AudioManager::Instance()->PlaySoundSFX(BonusDamage() == FULL_SPECIAL ? clips.superCritAtkSFx
                                                                             : clips.critAtkSFx);
        Toast(Position(), "<color=red>Crit</color> -" + shown);
        effects.SpawnPowEffect(at);
        Say("CritDescription", Named(*this));
    } else {
        Toast(Position(), "-" + shown);
        effects.SpawnHitEffect(at);
    }
}

void MonsterController::ShowHealth() {
    if (monsterCanvas) monsterCanvas->SetHealthValue(chealth, healthStat);
}

// Changes no health itself. An accepted record is listed first and then raised through _onHeal, so
// listeners already find it in the list.
void MonsterController::Heal(const std::shared_ptr<BaseAffection>& source) {
    const auto* heal = dynamic_cast<const IHealSource*>(source.get());
    if (!heal || !CanHeal(*heal)) return;
    _listAffection.push_back(source);
    _onHeal.Raise(*source);
}

// Sets health to the record's value instead of adding to it, and does not compare it with
// healthStat.
void MonsterController::ModifyHealth(const std::shared_ptr<BaseAffection>& source) {
    const auto* change = dynamic_cast<const IModifyHealthSource*>(source.get());
    if (!change || !CanModifyHealthSource(*change)) return;
    const float value = change->GetHealthValue();
    // The two kinds differ only at 0: a Skill value of 0 is kept as 0, while any other kind turns
    // it into 1. Negative values become 1 in both.
    if (change->GetModifyHealthSourceType() == ModifyHealthSourceType::Skill) {
        chealth = value < 0 ? 1 : value;
    } else {
        chealth = value <= 0 ? 1 : value;
    }
    ShowHealth();
    _listAffection.push_back(source);
}

// Changes stats by amounts worked out from their current values, or reloads them from the tables
// on Reset. The crit and dodge bags are not refilled here, so a new crit or speed stat affects the
// draws only after SetNewCrit, SetNewDodge or a similar fill.
void MonsterController::ModifyStats(StatsType statsType, float value) {
    // Each amount comes from the value given. After a reset the last amounts were once used again, so that a debuff
    // could raise a stat.
    const auto amount = [value](float stat, float& kept) { return kept = CreatureFormulas::StatAmount(stat, value); };
    // Only values of 0 or less are raised to 1; a fraction such as 0.5 stays as it is.
    const auto atLeastOne = [](float& stat) {
        if (stat <= 0) stat = 1;
    };
    switch (statsType) {
        case StatsType::All: {
            const float attack = amount(attackStat, modifyAtkValue);
            const float health = amount(healthStat, modifyHPValue);
            const float crit = amount(critStat, modifyCritValue);
            const float speed = amount(speedStat, modifySpeedValue);
            attackStat += attack;
            healthStat += health;
            atLeastOne(healthStat);
            speedStat += speed;
            critStat += crit;
            // Current health moves by the same amount as the maximum, so the missing health stays
            // the same: 60 of 100 with an amount of 20 becomes 80 of 120. With an amount of -70
            // the maximum becomes 30 and current health, at -10, is raised to 1, so a debuff
            // cannot empty the bar.
            chealth += health;
            atLeastOne(chealth);
            ShowHealth();
            atLeastOne(attackStat);
            atLeastOne(critStat);
            atLeastOne(speedStat);
            break;
        }
        case StatsType::HP: {
            const float health = amount(healthStat, modifyHPValue);
            healthStat += health;
            atLeastOne(healthStat);
            // Uses the one amount computed from the old maximum. Computing it again after
            // healthStat has changed would give a different figure.
            chealth += health;
            atLeastOne(chealth);
            ShowHealth();
            break;
        }
        case StatsType::Crit:
            critStat += amount(critStat, modifyCritValue);
            atLeastOne(critStat);
            break;
        case StatsType::Attack:
            attackStat += amount(attackStat, modifyAtkValue);
            atLeastOne(attackStat);
            break;
        case StatsType::Speed:
            speedStat += amount(speedStat, modifySpeedValue);
            atLeastOne(speedStat);
            break;
        case StatsType::Reset: {
            const DataConfigManager& tables = *DataConfigManager::Instance();
            healthStat = tables.GetHealthStat(id, level);
            // Health is cut down to the restored maximum but never topped up. With a table value
            // of 100, a current 110 becomes 100 and a current 80 stays 80.
            chealth = std::min(chealth, healthStat);
            // Attack is rebuilt from the table value together with this creature's own
            // xRandDamage, whereas the other stats are taken straight from the tables.
            attackStat = CreatureFormulas::LoadAttack(xRandDamage, level, tables.GetAttackStat(id, level));
            critStat = tables.GetCritStat(id, level);
            speedStat = tables.GetSpeedStat(id, level);
            ShowHealth();
            isChangedStats = false;
            break;
        }
    }
}

void MonsterController::SetDodge(float dodgeRate) {
    dodgeBag.Fill(dodgeRate, Random::Shared());
}

// Works the base rate out from the current health and speed stats, then shifts it by the given
// level, so it has to run after a stat change to reflect it.
void MonsterController::SetNewDodge(float modifyLevel) {
    const float rate = DataConfigManager::Instance()->GetDodgeRate(id, level, healthStat, speedStat);
    SetDodge(DataConfigManager::GetCritAndDodgeLevel(modifyLevel, rate));
}

void MonsterController::SetCrit() {
    critBag.Fill(DataConfigManager::Instance()->GetCritRate(id, level, healthStat, critStat), Random::Shared());
}

// The counterpart of SetCrit with a level shift: the rate from the current stats is adjusted
// before the bag is filled.
void MonsterController::SetNewCrit(float modifyLevel) {
    const float rate = DataConfigManager::Instance()->GetCritRate(id, level, healthStat, critStat);
    critBag.Fill(DataConfigManager::GetCritAndDodgeLevel(modifyLevel, rate), Random::Shared());
}

// Takes the enemy AI from the running battle, or keeps the one already held when there is no
// battle. A full special returns before the draw, so it leaves the bag untouched.
bool MonsterController::GetDodge() {
    const ZKR::BattleController* battle = Battle();
    if (battle) enemyAI = battle->enemyAI;
    if (BonusDamage() == FULL_SPECIAL) return false;
    return dodgeBag.Draw(enemyAI ? enemyAI->DodgeMinimum() : 0, Random::Shared());
}

bool MonsterController::GetCrit() {
    const ZKR::BattleController* battle = Battle();
    if (battle) enemyAI = battle->enemyAI;
    if (BonusDamage() == FULL_SPECIAL) return true;
    // The AI supplies a minimum for the draw, and 0 stands in when there is no AI.
    return critBag.Draw(enemyAI ? enemyAI->CritMinimum() : 0, Random::Shared());
}

// Ends this creature's part in the fight. An opponent in catching mode stays on the field for the
// catch panel; any other creature plays its death and fades out. Both paths then hide the canvas
// and leave the turn order.
void MonsterController::MonsterFaintedHandle() {
    // Cleared before anything else, since GetDamage reads it to decide whether to show a hit or to
    // faint again.
    stillAlive = false;
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().fainted1Sfx);
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    if (manager && manager->CatchingMode && IsOpponent()) {
        // The body stays on the field to be caught.
        GetAnimator().OnHit();
        if (const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance(); gui && gui->battleScreen) {
            if (CatchPanel* panel = gui->battleScreen->catchPanel.Get()) panel->monster = this;
        }
        if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance()) {
            turns->StopAllRoutines();
        }
        // The delays run one after the other: the camera moves after 1, and catch mode starts 0.3
        // later, at 1.3. The inner callback captures nothing and looks the managers up when it
        // fires.
        Timer::Schedule(this, CATCH_CAMERA_DELAY, [this] {
            if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->BattleCam(0);
            Timer::Schedule(this, CATCH_MODE_DELAY, [] {
                if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance())
                    scene->battleState->CatchMode();
                if (const Ref<ZKR::GamePlayManager> battle = ZKR::GamePlayManager::Instance()) battle->CatchMode();
            });
        });
    } else {
        EndBattle();
        GetAnimator().OnDie();
        ResetMaterialColor();
        // These delays also add up: the bar goes at 0.5 and the fade begins at 1.5.
        Timer::Schedule(this, BAR_HIDE_DELAY, [this] {
            if (monsterCanvas && monsterCanvas->enemyHPBarUI) {
                monsterCanvas->enemyHPBarUI->SetActive(false);
                monsterCanvas->enemyHPBarUI = nullptr;
            }
            Timer::Schedule(this, BLINK_DELAY, [this] { StartRoutine(IEFaintOut()); });
        });
    }
    HideMonsterCanvas();
    // The creature leaves the turn order at once, while its object lives on until IEFaintOut hands
    // it to DestroyMonster.
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance())
        turns->RemoveMonster(*this);
}

// Waits for the blink to finish before it removes the body, so the object must stay alive until
// then.
Routine MonsterController::IEFaintOut() {
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().fainted2Sfx);
    co_await IEBlinkOut();
    auto* model = GetObject().GetInChildren<ModelRenderer>();
    // The effect takes x and z from the model's root, or from the creature itself without a model,
    // but its height comes from the creature.
    const Vec3 root = model ? model->PositionOf("root") : Position();
    EffectManager::Instance()->SpawnDeathEffect({root.x, Position().y, root.z});
    // Comes after the position has been read and before the object is given up, because nothing
    // here may use the creature after that.
    ResetMonsterData();
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance()) {
        turns->DestroyMonster(*this);
    } else {
        Pool::Despawn(GetObject());
    }
}

}  // namespace vx
