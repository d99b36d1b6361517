/*
 * Places an obstacle creature and lets a racer's touch decide its fate. The trigger hands its
 * element and a way to call Death to the racer, which compares the elements and calls back if its
 * own wins.
 */
#include "minigames/race/ModuleMonster.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/IMonsterRace.h"
#include "minigames/race/LevelRaceData.h"
#include "world/player/PlayerAnimator.h"

namespace vx {

VX_REGISTER(ModuleMonster);

void ModuleMonster::Describe(Fields& f) {
    f.Require("elementSO", elementSO);
    f.Require("monsterAnimator", monsterAnimator);
    f.Require("monsterCollider1", monsterCollider1);
    f.Require("monsterCollider2", monsterCollider2);
    f.Add("deathParticles", deathParticles);
}

void ModuleMonster::Init(const ModuleMonsterData& data) {
    Object& object = GetObject();
    // An entry at z 25 puts the creature at 35.
    object.SetLocalPosition(data.localPosition + Vec3(0, 0, FORWARD_OFFSET));
    object.SetLocalEuler(data.localEulerAngles);
    object.SetLocalScale(data.localScale);
    // Undoes what Death switched off.
    monsterCollider1->SetEnabled(true);
    monsterCollider2->SetEnabled(true);
    monsterAnimator->SetActive(true);
}

void ModuleMonster::Death() {
    // The body and both colliders go at once, so the racer can pass. The object itself stays
    // active for 3 more seconds, which leaves the particles time to play.
    monsterAnimator->SetActive(false);
    monsterCollider1->SetEnabled(false);
    monsterCollider2->SetEnabled(false);
    if (deathParticles) deathParticles->Play();
    Timer::Schedule(this, DEATH_SECONDS, [this] { SetActive(false); });
}

void ModuleMonster::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.GetObject().Get<IMonsterRace>()) {
        racer->InteractWithModuleMonster(elementSO.Get(), Guard([this] { Death(); }));
    }
}

}  // namespace vx
