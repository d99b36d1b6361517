#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class CameraBrain;
class CameraNoise;
class VirtualCamera;

/// The race's four shots: the intro over the start, the chase, the finish and the podium. A racer switch shakes the
/// chase once.
class MonsterRaceCameraController : public Component {
public:
    float miniShakeOffset = 1;
    float miniShakeTime = 0.3f;
    Ref<CameraBrain> cmBrain;
    Ref<VirtualCamera> cmIntro;
    Ref<VirtualCamera> cmGameplay;
    Ref<VirtualCamera> cmWin;
    Ref<VirtualCamera> cmOutro;

    void Describe(Fields& f) override;

    /// Through the race scene's manager; null outside the race.
    static MonsterRaceCameraController* Instance();

    void Init();
    void StartGame();
    void OnSwitchMonster();
    void WinGame();
    void LoseGame();
    void ReviveGame();
    void OutroGame();
    void SetGameplayCameraTarget(Object& target);
    void SetOutroCamTarget(Object& target);
    float ShakeAmplitude() const;

private:
    Ref<CameraNoise> _cmGameplayChannel;
    Tween _shakeTweener;
};

}  // namespace vx
