#pragma once

#include "quest/npcs/NPCTrainerFollowQuest.h"

namespace vx {

class ParticleSystem;

/// A trainer who first shows up in disguise. While the stage does not let it fight it wears the disguise and only
/// talks; revealed in a puff of smoke it fights, and once beaten it vanishes the same way.
class NpcTrainerFollowQuest9 : public NPCTrainerFollowQuest {
public:
    static constexpr float REVEAL_SECONDS = 1.5f;
    static constexpr float RUN_AWAY_SECONDS = 0.25f;

    /// After the disguise's lines.
    Event onCantInteractEvent;
    /// Once it has vanished.
    Event onRunawayEvent;
    /// The NPC asset of the disguise.
    int fake_asset_id = -1;
    std::string fake_name;
    Ref<ParticleSystem> smokeParticle;
    Ref<BaseController> _mainCharacter;
    Ref<BaseController> _fakeCharacter;

    void Describe(Fields& f) override;
    void Validate() const override;

    void SpawnCharacterController() override;
    /// Fights as itself, or talks in disguise.
    void SetCanInteract(bool val) override;
    void ToTargetDone() override;

    void DoRevealSequence();
    void DoRunAwaySequence();

private:
    void PlaySmoke();
    Routine IEReveal();
    Routine IERunAway();
};

}  // namespace vx
