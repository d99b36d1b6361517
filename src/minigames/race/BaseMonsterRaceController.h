#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "minigames/race/IMonsterRace.h"

namespace vx {

class BaseController;
class ElementalSO;
class ParticleSystem;

/// The racer kinds, one for each surface it is made for.
enum class MonsterRaceKind { None, Climb, Walk, Swim, Fly };

/// One creature on a race lane. It steers the character motor by the surface under it and tells its lane what it
/// meets. A switched-off racer keeps its state; the one that replaces it takes its surface, pose and pause.
class BaseMonsterRaceController : public Component, public IMonsterRace {
public:
    using SurfaceAction = std::function<void(MoveableEnviromentType, MonsterRaceKind)>;
    using SwitchAction = std::function<void(bool isSaveCheckpoint, MoveableEnviromentType)>;
    using ElementAction = std::function<void(const ElementalSO*)>;

    static constexpr float DROWNING_SECONDS = 2;

    float valueScale = 1;
    float timeFadeIn = 0.3f;
    float timeFadeOut = 0.3f;
    Asset<ElementalSO> elementalSO;
    Ref<Object> monsterIndicatorTransform;
    Ref<Object> monsterTransform;
    Ref<Object> monsterCameraFollowTransform;
    Ref<BaseController> controller;
    Ref<ParticleSystem> smokeParticle;
    bool IsPauseMonster = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    virtual MonsterRaceKind Kind() const = 0;
    /// The kind that is made for the surface; none for the finish.
    static MonsterRaceKind KindFor(MoveableEnviromentType surface);

    MoveableEnviromentType CurrentMoveableSurface() const { return _currentMoveableSurface; }
    const Vec3& MoveDirection() const { return _moveDir; }

    void SetMoveableEnviroment(MoveableEnviromentType moveableSurface, bool isSaveCheckpoint) override;
    void SetDeathEnviroment() override;
    void InteractWithModuleMonster(const ElementalSO* elementSO, const std::function<void()>& onDefeatElement) override;

    /// Any callback may be empty. The racer starts paused on the ground.
    virtual void Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment, SwitchAction onSwitchEnv,
                      ElementAction onDeathByElemental, ElementAction onStopByElemental, Action onFinish);
    virtual void StartGame() { SetPauseMonster(false); }
    /// Stops it where it is and changes nothing else.
    virtual void TempPauseMonster() { _moveDir = Vec3(0); }
    /// Takes over from the racer it replaces.
    virtual void OnSwitchMonster(MoveableEnviromentType moveableEnviromentType, const Object& from, bool isPause);

    void SetPauseMonster(bool pause);
    void SetMoveFinish();
    void SetRevive(const Vec3& position, MoveableEnviromentType moveableEnviromentType);
    void SetAwardCenemory(const Object& place);
    void DoFadeIn();
    void DoFadeOut() { SetActive(false); }
    void DoDeathByEnviromentMonster();
    void DoDeathByElementalMonster();

protected:
    virtual void SetMoveClimb() = 0;
    virtual void SetMoveInAir() = 0;
    virtual void SetMoveOnGround() = 0;
    virtual void SetMoveInWater() = 0;

    void OnUpdate() override;

    /// The parts of one surface's behaviour that every kind shares.
    void Apply(MoveableEnviromentType surface, bool useGravity, const Vec3& direction, float factor = 0);
    void Report(MoveableEnviromentType surface) const;
    void StartDrowning();
    void StopDrowning() { _coDrowning.Stop(); }
    float PositionY() const;

    MoveableEnviromentType _currentMoveableSurface = MoveableEnviromentType::Ground;
    Vec3 _moveDir{0};
    SurfaceAction _onDeathByEnviroment;
    SurfaceAction _onUnMoveableEnviroment;
    ElementAction _onDeathByElemental;
    ElementAction _onStopByElemental;
    SwitchAction _onSwitchEnviroment;
    Action _onFinish;
    RoutineHandle _coDrowning;
};

/// Climbs walls; slow on the ground and in water, where it drowns.
class ClimbMonsterRaceController : public BaseMonsterRaceController {
public:
    MonsterRaceKind Kind() const override { return MonsterRaceKind::Climb; }

protected:
    void SetMoveClimb() override;
    void SetMoveInAir() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
};

/// Runs on the ground; stops at a wall and drowns in water.
class WalkMonsterRaceController : public BaseMonsterRaceController {
public:
    MonsterRaceKind Kind() const override { return MonsterRaceKind::Walk; }

protected:
    void SetMoveClimb() override;
    void SetMoveInAir() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
};

/// Swims, its model lowered into the water; slow on land and stopped by a wall.
class SwimMonsterRaceController : public BaseMonsterRaceController {
public:
    static constexpr float SWIM_DEPTH = 0.6f;

    MonsterRaceKind Kind() const override { return MonsterRaceKind::Swim; }
    void Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment, SwitchAction onSwitchEnv,
              ElementAction onDeathByElemental, ElementAction onStopByElemental, Action onFinish) override;
    void OnSwitchMonster(MoveableEnviromentType moveableEnviromentType, const Object& from, bool isPause) override;

protected:
    void SetMoveClimb() override;
    void SetMoveInAir() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;

private:
    void RaiseModel(bool raised);

    Vec3 _localSwimPosition{0};
};

/// Flies over gaps: it rises until it is a little above where it took off, then flies level.
class FlyMonsterRaceController : public BaseMonsterRaceController {
public:
    static constexpr float CLIMB_SLOPE = 0.2f;
    static constexpr float FLIGHT_HEIGHT = 0.3f;

    MonsterRaceKind Kind() const override { return MonsterRaceKind::Fly; }
    void Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment, SwitchAction onSwitchEnv,
              ElementAction onDeathByElemental, ElementAction onStopByElemental, Action onFinish) override;

protected:
    void SetMoveClimb() override;
    void SetMoveInAir() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
    void OnUpdate() override;

private:
    float _saveFlyYPos = 0;
};

}  // namespace vx
