/*
 * Implements the statuses that a creature can hold, each in three steps: applying prepares the
 * holder and usually adds an icon, a tick reports the status and usually counts the icon down, and
 * removal undoes the changes. The code writes to the holder and not to the status, so one status
 * object can serve several holders. Callbacks are registered under the status's own address and
 * icons under an id, so removal needs the same status object and the same id as applying.
 */
#include "battle/skills/Statuses.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseDamageSO.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/PassiveSkillView.h"
#include "core/data/DataConfigManager.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "quest/dialogue/BattleBarkUI.h"

namespace vx {

VX_REGISTER(AllyTauntStatusSO);
VX_REGISTER(BerserkStatusSO);
VX_REGISTER(ChangeStatStatusSO);
VX_REGISTER(ChangeStatValueByPercentageSO);
VX_REGISTER(FirstStatusSO);
VX_REGISTER(ForbidAttackStatusSO);
VX_REGISTER(ForbidHealStatusSO);
VX_REGISTER(ForbidSwitchInStatusSO);
VX_REGISTER(ForbidTurnStatusSO);
VX_REGISTER(InvulnerableStatusSO);
VX_REGISTER(LastStatusSO);

namespace {

// Marks a kind of stat that has no entry; callers test for it before they touch the status row.
constexpr int NO_ENTRY = -1;

// The holder's status row. A creature outside a battle screen has none.
void AddIcon(MonsterController& owner, int id, float turns) {
    if (owner.monsterCanvas) owner.monsterCanvas->AddSkill(id, turns);
}

void CountDown(MonsterController& owner, int id) {
    if (owner.monsterCanvas) owner.monsterCanvas->UseSkill(id);
}

void RemoveIcon(MonsterController& owner, int id) {
    if (owner.monsterCanvas) owner.monsterCanvas->RemoveSkill(id);
}

std::string Value(float value) {
    return ToText(value);
}

void Say(std::string_view key, const std::vector<std::string>& names) {
    BattleBarkUI::Show(key, names);
}

/// The message, effect and count-down of one tick, in the order that most statuses use.
void Tick(MonsterController& owner, int id) {
    owner.SpawnSkillFx(id);
    CountDown(owner, id);
}

void PlayBuff(bool up) {
    const AudioAssetSO& clips = AudioManager::Clips();
    if (const auto audio = AudioManager::Instance())
        audio->PlaySoundSFX(up ? clips.buffEffectSFx : clips.debuffEffectSFx);
}

}  // namespace

// Answers no to any incoming status, one of the same kind included.
bool BlockingStatusSO::CheckApplyStatus(const BaseStatusSO& /*status*/) const {
    return false;
}

void BlockingStatusSO::Block(MonsterController& owner) const {
    // The lambda captures this, so the status must outlive its entry in the holder's list. The
    // same address is the key by which Unblock finds the entry.
    owner.ListCanApplyStatus().Add(this, [this](const BaseStatusSO& status) { return CheckApplyStatus(status); });
}

void BlockingStatusSO::Unblock(MonsterController& owner) const {
    owner.ListCanApplyStatus().Remove(this);
}

void AllyTauntStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    Block(owner);
    AddIcon(owner, skillID, turnLeft);
}

void AllyTauntStatusSO::ActiveStatus(MonsterController& owner, float value, int skillID) {
    Say("AllyTauntStatus", {owner.GetMonsterNameColor(), Value(value)});
    Tick(owner, skillID);
}

void AllyTauntStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    Unblock(owner);
    RemoveIcon(owner, skillID);
}

void BerserkStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int /*skillID*/) {
    Block(owner);
    owner.isBerserk = true;
    // The icon is filed under the fixed BERSERK entry and not under skillID, so the tick and the
    // removal must name that entry too.
    AddIcon(owner, NewSkillDataSO::BERSERK, turnLeft);
}

void BerserkStatusSO::ActiveStatus(MonsterController& owner, float value, int /*skillID*/) {
    Tick(owner, NewSkillDataSO::BERSERK);
    SayPassiveEntry(NewSkillDataSO::BERSERK, {owner.GetMonsterNameColor(), Value(value)});
}

void BerserkStatusSO::OnRemoveStatus(MonsterController& owner, int /*skillID*/) {
    Unblock(owner);
    owner.isBerserk = false;
    RemoveIcon(owner, NewSkillDataSO::BERSERK);
}

void ChangeStatStatusSO::Describe(Fields& f) {
    f.Add("statsType", statsType);
    f.Add("modifyStatsType", modifyStatsType);
}

// Picks the id under which the icon, the effect and the message are filed. Speed gives SPEED_UP or
// SPEED_DOWN by direction, crit keeps the skill's own id in both directions, All uses ATTACK_UP in
// both, and Reset has no entry.
int ChangeStatStatusSO::EntryId(int skillID) const {
    const bool up = modifyStatsType == ModifyStatsType::Up;
    switch (statsType) {
        case StatsType::All: return NewSkillDataSO::ATTACK_UP;
        case StatsType::HP: return up ? NewSkillDataSO::HP_UP : NewSkillDataSO::HP_DOWN;
        case StatsType::Crit: return skillID;
        case StatsType::Attack: return up ? NewSkillDataSO::ATTACK_UP : NewSkillDataSO::ATTACK_DOWN;
        case StatsType::Speed: return up ? NewSkillDataSO::SPEED_UP : NewSkillDataSO::SPEED_DOWN;
        case StatsType::Reset: break;
    }
    return NO_ENTRY;
}

void ChangeStatStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    // The stat changes at the ticks, not now.
    if (const int entry = EntryId(skillID); entry != NO_ENTRY) AddIcon(owner, entry, turnLeft);
}

void ChangeStatStatusSO::ActiveStatus(MonsterController& owner, float value, int skillID) {
    const bool up = modifyStatsType == ModifyStatsType::Up;
    // The cast goes by number, so the two StatsType enums must keep matching values.
    const auto stat = static_cast<MonsterController::StatsType>(statsType);
    if (up) {
        owner.ModifyStats(stat, value);
        PlayBuff(true);
    } else {
        // The value comes without a direction: 10 is passed on as 10 for Up and as -10 otherwise.
        owner.ModifyStats(stat, -value);
    }
    const int entry = EntryId(skillID);
    // The stat has already been changed here; without an entry there is just nothing to show for
    // it.
    if (entry == NO_ENTRY) return;
    // All counts down and shows its effect, but gives no message.
    if (statsType == StatsType::All) {
        CountDown(owner, entry);
        owner.SpawnSkillFx(entry);
        return;
    }
    SayPassiveEntry(entry, {owner.GetMonsterNameColor(), Value(value)});
    CountDown(owner, entry);
    owner.SpawnSkillFx(entry);
    PlayBuff(up);
}

void ChangeStatStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    // Ticks may have changed the stat several times, so removal asks for a reset instead of taking
    // one value back.
    owner.ModifyStats(MonsterController::StatsType::Reset, 0);
    if (const int entry = EntryId(skillID); entry != NO_ENTRY) RemoveIcon(owner, entry);
}

void ChangeStatValueByPercentageSO::Describe(Fields& f) {
    f.Add("statType", statType);
}

// Sets the new rate at once, where ChangeStatStatusSO waits for its ticks, and registers no block
// against other statuses. Any type but Dodge is handled as crit.
void ChangeStatValueByPercentageSO::OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) {
    if (statType == Type::Dodge) {
        owner.SetNewDodge(value);
    } else {
        owner.SetNewCrit(value);
    }
    AddIcon(owner, skillID, turnLeft);
}

// Only reports the status. The rate was set on applying, so repeated ticks don't add up.
void ChangeStatValueByPercentageSO::ActiveStatus(MonsterController& owner, float value, int skillID) {
    Say(statType == Type::Crit ? "Passive_CritRate_byLevel" : "Passive_DodgeRate_byLevel",
        {owner.GetMonsterNameColor(), Value(value)});
    Tick(owner, skillID);
}

void ChangeStatValueByPercentageSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    if (statType == Type::Dodge) {
        // What its speed gives now, not what it had before.
        owner.SetDodge(
            DataConfigManager::Instance()->GetDodgeRate(owner.id, owner.level, owner.healthStat, owner.speedStat));
    } else {
        owner.SetCrit();
    }
    RemoveIcon(owner, skillID);
}

// Applying doesn't move the creature. The order changes when SkillTurnPoints::MoveFirstAndLast
// asks the held statuses for their TurnMover.
void FirstStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    Block(owner);
    AddIcon(owner, skillID, turnLeft);
}

void FirstStatusSO::ActiveStatus(MonsterController& owner, float value, int skillID) {
    Say("Passive_GoFirst", {owner.GetMonsterNameColor(), Value(value)});
    Tick(owner, skillID);
}

void FirstStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    Unblock(owner);
    RemoveIcon(owner, skillID);
}

void ForbidAttackStatusSO::Describe(Fields& f) {
    f.Require("baseDamageSO", baseDamageSO);
}

bool ForbidAttackStatusSO::CheckForbidAttack(const IDamageSource& source) const {
    // The filter describes what is banned, hence the negation: a source that qualifies gets false,
    // any other gets true.
    return !baseDamageSO->IsDamageQualify(&source);
}

void ForbidAttackStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    Block(owner);
    // This list is separate from the one that Block uses. The status has an entry in both under
    // the same key, so removal has to clear both.
    owner.listCanAttack.Add(this, [this](const IDamageSource& source) { return CheckForbidAttack(source); });
    AddIcon(owner, skillID, turnLeft);
}

void ForbidAttackStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int skillID) {
    Say("Passive_AttackBanned", {owner.GetMonsterNameColor()});
    Tick(owner, skillID);
}

void ForbidAttackStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    Unblock(owner);
    owner.listCanAttack.Remove(this);
    RemoveIcon(owner, skillID);
}

bool ForbidHealStatusSO::CheckForbidHeal(const IHealSource& /*source*/) const {
    // Refuses healing whatever its source; unlike the attack ban there is no filter to consult.
    return false;
}

// No icon is added, so the tick and the removal leave the status row alone as well.
void ForbidHealStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float /*turnLeft*/, int /*skillID*/) {
    Block(owner);
    owner.listCanHeal.Add(this, [this](const IHealSource& source) { return CheckForbidHeal(source); });
}

void ForbidHealStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int /*skillID*/) {
    Say("BanHealDescription", {owner.GetMonsterNameColor()});
}

void ForbidHealStatusSO::OnRemoveStatus(MonsterController& owner, int /*skillID*/) {
    Unblock(owner);
    owner.listCanHeal.Remove(this);
}

void ForbidSwitchInStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    Block(owner);
    // Stays false through the ticks; only the removal step sets it back, so skipping that step
    // would leave the creature barred.
    owner.canSwitchIn = false;
    AddIcon(owner, skillID, turnLeft);
}

void ForbidSwitchInStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int skillID) {
    Say("Passive_SwitchBanned", {owner.GetMonsterNameColor()});
    Tick(owner, skillID);
}

void ForbidSwitchInStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    Unblock(owner);
    RemoveIcon(owner, skillID);
    owner.canSwitchIn = true;
}

void ForbidTurnStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int /*skillID*/) {
    Block(owner);
    // The tick only reports the status and doesn't touch this flag, so the creature can act again
    // only once the removal has run.
    owner.canAction = false;
    AddIcon(owner, NewSkillDataSO::FORBID_TURN, turnLeft);
}

void ForbidTurnStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int /*skillID*/) {
    SayPassiveEntry(NewSkillDataSO::FORBID_TURN, {owner.GetMonsterNameColor()});
    Tick(owner, NewSkillDataSO::FORBID_TURN);
}

void ForbidTurnStatusSO::OnRemoveStatus(MonsterController& owner, int /*skillID*/) {
    Unblock(owner);
    // Has to name the entry used on applying; the skillID passed in is ignored in all three steps.
    RemoveIcon(owner, NewSkillDataSO::FORBID_TURN);
    owner.canAction = true;
}

void InvulnerableStatusSO::Describe(Fields& f) {
    f.Require("baseDamageSO", baseDamageSO);
}

bool InvulnerableStatusSO::CheckForbidDamage(const IDamageSource& source) const {
    // The same negation as in the attack ban, here for damage that the holder would take: if the
    // filter accepts a source, the answer is false and that damage is refused.
    return !baseDamageSO->IsDamageQualify(&source);
}

std::string InvulnerableStatusSO::FilterName() const {
    // Keeps what follows the last slash, so an id ending in /fire-hit gives "fire hit" after the
    // replacement. Without a slash rfind returns npos, and adding 1 wraps it to 0, which keeps the
    // whole id.
    std::string name = baseDamageSO.Id().substr(baseDamageSO.Id().rfind('/') + 1);
    std::ranges::replace(name, '-', ' ');
    return name;
}

void InvulnerableStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int /*skillID*/) {
    Block(owner);
    owner.listCanTakeDamage.Add(this, [this](const IDamageSource& source) { return CheckForbidDamage(source); });
    AddIcon(owner, NewSkillDataSO::INVULNERABLE, turnLeft);
}

void InvulnerableStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int /*skillID*/) {
    // The message names the holder and the kind of damage it is immune to, so the value passed in
    // isn't used.
    SayPassiveEntry(NewSkillDataSO::INVULNERABLE, {owner.GetMonsterNameColor(), FilterName()});
    CountDown(owner, NewSkillDataSO::INVULNERABLE);
    owner.SpawnSkillFx(NewSkillDataSO::INVULNERABLE);
}

void InvulnerableStatusSO::OnRemoveStatus(MonsterController& owner, int /*skillID*/) {
    Unblock(owner);
    // Without this the holder would go on refusing the filtered damage after the icon is gone.
    owner.listCanTakeDamage.Remove(this);
    RemoveIcon(owner, NewSkillDataSO::INVULNERABLE);
}

void LastStatusSO::OnApplyStatus(MonsterController& owner, float /*value*/, float turnLeft, int skillID) {
    Block(owner);
    AddIcon(owner, skillID, turnLeft);
}

void LastStatusSO::ActiveStatus(MonsterController& owner, float /*value*/, int skillID) {
    // Tick would run the effect and the count-down back to back; here the message goes between
    // them, so the steps are written out.
    owner.SpawnSkillFx(skillID);
    Say("Passive_GoLast", {owner.GetMonsterNameColor()});
    CountDown(owner, skillID);
}

void LastStatusSO::OnRemoveStatus(MonsterController& owner, int skillID) {
    // Lifts the block on further statuses; the turn order isn't touched here.
    Unblock(owner);
    RemoveIcon(owner, skillID);
}

}  // namespace vx
