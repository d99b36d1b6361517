#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class BoxCollider;
class ElementalSO;
class ParticleSystem;
class PlayerAnimator;
struct ModuleMonsterData;

/// An obstacle creature on the track. Its trigger reaches further than its solid body, so a racer meets its element
/// before the body stops it.
class ModuleMonster : public Component {
public:
    static constexpr float FORWARD_OFFSET = 10;
    static constexpr float DEATH_SECONDS = 3;

    Asset<ElementalSO> elementSO;
    Ref<PlayerAnimator> monsterAnimator;
    Ref<BoxCollider> monsterCollider1;
    Ref<BoxCollider> monsterCollider2;
    Ref<ParticleSystem> deathParticles;

    void Describe(Fields& f) override;
    /// It stands 10 further down the track than the entry says.
    void Init(const ModuleMonsterData& data);
    void Death();
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vx
