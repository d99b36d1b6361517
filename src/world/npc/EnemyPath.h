#pragma once

#include "core/data/EnemyDataConfig.h"
#include "engine/scene/Component.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

class EnemyController;
class PatrolPath;
class PlayerController;
class SphereCollider;

/// An opponent that walks its patrol path with a body of its own and, when the player touches it, stops the player
/// and opens a battle. A beaten one stays away for the path's `disappearTime`.
class EnemyPath : public Component {
public:
    static constexpr std::string_view CHASE_LINE = "Hey! Fight with me!";
    static constexpr std::string_view FIGHT_LINE = "Fight now!";
    static constexpr std::string_view LOSER_LINE = "I'm loser";
    static constexpr std::string_view WINNER_LINE = "I'm winner";
    /// Closer than these, squared and along the ground, a walk has arrived.
    static constexpr float POINT_REACH = 0.2f;
    static constexpr float PLAYER_REACH = 0.35f;
    static constexpr float CHASE_SPEED = 1.5f;
    static constexpr float MONSTER_SIGN_SECONDS = 1.9f;
    static constexpr float FIGHT_LINE_DELAY = 1;
    static constexpr float BATTLE_DELAY = 2;

    /// Taken from the children when not set.
    Ref<EnemyController> character;
    Ref<PatrolPath> patrolPath;
    Ref<SphereCollider> trigger;
    float triggerRadius = 0.525f;
    /// The opponent it stands for.
    EnemyDataConfig data;
    BattleMode battleType = BattleMode::Trainer;

    void Describe(Fields& f) override;

    /// `isWin` is the player's.
    void AfterBattle(bool isWin);
    /// Away after a lost battle.
    bool IsHidden() const { return _hiddenTime > 0; }
    /// Whether it has stopped the player and not yet had its battle.
    bool IsEngaged() const { return static_cast<bool>(_player); }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Patrol();
    void Chase();
    void Walk(const Vec3& to) const;
    void ShowBody(bool shown);
    Routine IEFightLine();
    Routine IEBattle();

    Ref<PlayerController> _player;
    bool _chasing = false;
    /// Seconds left to wait at the waypoint.
    float _waitTime = 0;
    /// Seconds left away, counted only while the world moves.
    float _hiddenTime = 0;
};

}  // namespace vx
