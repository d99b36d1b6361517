/*
 * Stages attacks in two steps. OnPerformAttack hides the attacker's canvas, settles the real
 * target through taunts and then either walks the attacker up to it or raises a visual. For a
 * special attack, OnAfterAttack later fires that visual, which is why the attacker keeps a pointer
 * to it between the two calls. Both styles write the redirected target into the shared record, so
 * later steps see the same creature.
 */
#include "battle/skills/AttackPerforms.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/BaseAffection.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/BattleSpecialSkill.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/SkillFormulas.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerAnimator.h"

namespace vx {

VX_REGISTER(NormalAttackPerformSO);
VX_REGISTER(SpecialAttackPerformSO);

namespace {

bool Holds(const MonsterList& field, const MonsterController& monster) {
    return std::ranges::any_of(field, [&](const Ref<MonsterController>& each) { return each.Get() == &monster; });
}

}  // namespace

MonsterController* RedirectByTaunt(AttackAffection& record) {
    MonsterController* target = record.targetAffection.Get();
    // The index is not reset when the target changes, so the walk ends even if two partners taunt
    // for each other. After a taunt at index 0, the new target's list is read from index 1.
    for (std::size_t index = 0; target && index < target->listMonsterStatus.size(); ++index) {
        const Asset<BaseStatusSO>& status = target->listMonsterStatus[index]->baseStatusSO;
        if (!status || !status->IsAllyTaunt()) continue;
        target = &target->GetAllyTarget(*target);
        record.targetAffection = target;
    }
    return target;
}

bool OnSameField(const MonsterController& one, const MonsterController& other) {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    const ZKR::BattleController* battle = manager ? manager->battleController.Get() : nullptr;
    // Without a running battle no two creatures count as sharing a field.
    if (!battle) return false;
    for (const MonsterList* field : {&battle->allSelectedPlayerMonster, &battle->allSelectedEnemyMonster}) {
        if (Holds(*field, one) && Holds(*field, other)) return true;
    }
    return false;
}

void NormalAttackPerformSO::OnPerformAttack(MonsterController& attacker, AttackAffection& affection) {
    attacker.HideMonsterCanvas();
    MonsterController* target = RedirectByTaunt(affection);
    if (!target) return;
    Object& body = attacker.GetObject();
    const Object& aim = target->GetObject();
    // Only a berserk attacker can get the placement beside an ally; a normal one uses the usual
    // destination even on its own field.
    const bool besideAlly = attacker.isBerserk && OnSameField(attacker, *target);
    const Vec3 destination = SkillFormulas::AttackDestination(body.Position(), aim.Position(), aim.Forward(),
                                                              attacker.attackDistance, besideAlly);
    body.SetForward(SkillFormulas::DirectionTo(body.Position(), aim.Position()));
    // The strike animation starts when the walk completes, so the clip's events cannot come before
    // the attacker has arrived.
    Tweens::Move(body, destination, APPROACH_SECONDS).SetEase(Ease::Linear).OnComplete(attacker.Guard([&attacker] {
        attacker.GetAnimator().OnBattleNormalAttack();
    }));
}

void SpecialAttackPerformSO::OnPerformAttack(MonsterController& attacker, AttackAffection& affection) {
    attacker.HideMonsterCanvas();
    MonsterController* target = RedirectByTaunt(affection);
    if (!target || !attacker.specialSkillPrefab) return;
    BattleSpecialSkill& visual = Pool::Spawn(attacker.specialSkillPrefab);
    // Stored for OnAfterAttack, which fires nothing when this pointer is null.
    attacker.specialSkill = &visual;
    const Vec3 from = attacker.firePoint ? attacker.firePoint->Position() : attacker.GetObject().Position();
    visual.ShowFx(from, *target, 1);
}

void SpecialAttackPerformSO::OnAfterAttack(MonsterController& attacker, AttackAffection& affection) {
    if (attacker.specialSkill) attacker.specialSkill->FireFx(attacker, affection);
}

}  // namespace vx
