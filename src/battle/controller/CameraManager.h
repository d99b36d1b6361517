#pragma once

#include <array>

#include "core/template/Singleton.h"
#include "engine/math/Math.h"

namespace vx {

class CameraBrain;
class CameraNoise;
class MeshRenderer;
class MonsterController;
class VirtualCamera;

/// The battle's camera director. Exactly one of its cameras is on at a time, blended in over the time that its caller
/// sets; it also shakes the view on hits, darkens the sky for special attacks, runs the cinematic of a special attack
/// in a double battle and pushes in while a capture ball shakes.
class CameraManager : public Singleton<CameraManager> {
public:
    enum CameraIndex {
        INTRO = 0,
        PLAYER_BALL = 1,
        BATTLE_1VS1 = 2,
        SPECIAL_SKILL = 3,
        SWAP = 4,
        ENEMY_BALL = 5,
        CATCHING = 6,
        CATCHED = 7,
        READY_TO_CATCH = 8,
        WILD_INTRO = 10,
        BATTLE_2VS2 = 12,
        SPECIAL_VIEW = 13,
        NORMAL_ATK_1VS1 = 14,
        NORMAL_ATK_2VS2 = 15,
        PICKUP = 20,
        NONE = -1
    };
    static constexpr int CAMERA_COUNT = 15;
    static constexpr float DARK_SKY_ALPHA = 0.7f;
    static constexpr float CINEMATIC_FOV = 85;
    static constexpr float CINEMATIC_SECONDS = 2;
    static constexpr float PLAYER_CINEMATIC_Z = 3.5f;
    static constexpr float ENEMY_CINEMATIC_Z = 1;
    static constexpr float CATCHING_FOV = 55;

    Ref<CameraBrain> mainCamera;
    /// Runs the cinematic of a special attack in double battles.
    bool useSpecialCam = false;
    Ref<Object> introCam;
    Ref<Object> introCam2;
    Ref<Object> enemyBallCam;
    Ref<Object> playerBallCam;
    Ref<VirtualCamera> onBattleCam1Vs1;
    Ref<VirtualCamera> onBattleCam2Vs2;
    Ref<VirtualCamera> onBattleCam2Vs2_2;
    Ref<VirtualCamera> onBattleCam2Vs2_Pickup;
    Ref<VirtualCamera> specialSkillCam;
    Ref<VirtualCamera> swapCam;
    Ref<VirtualCamera> normalAtkCam1vs1;
    Ref<VirtualCamera> normalAtkCam2vs2;
    Ref<VirtualCamera> catchMonsterCam;
    Ref<VirtualCamera> catchedCam;
    Ref<VirtualCamera> readyToCatchCam;
    /// A black cover whose alpha rises for a special attack.
    Ref<MeshRenderer> darkSky;
    Vec3 catchingCamOriginPos{0};
    Ref<CameraNoise> normal1vs1Shake;
    Ref<CameraNoise> normal2vs2Shake;
    Ref<CameraNoise> specialShake;
    Ref<CameraNoise> normal1Shake;
    Ref<CameraNoise> normal2Shake;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Switches on the camera of that index and off all others; an index of none switches all off.
    void SetCamera(int index);
    /// The index of the camera that is on, or NONE.
    int CurrentCamera() const { return _current; }
    void InitIntroCamera(float timeBlend);
    void BattleCam(float timeBlend);
    void PlayerThrowBallCamera(float timeBlend);
    void EnemyThrowBallCamera(float timeBlend);
    void ShowNormalAtkCam1vs1(MonsterController& target, float timeBlend);
    void ShowNormalAtkCam2vs2(MonsterController& target, float timeBlend);
    void SpecialSkillCamera(bool isPlayer, MonsterController& curMonster, float timeBlend);
    void ShowDarkSky(float timeBlend);
    void HideDarkSky();
    void ShowSwapCamera(MonsterController& monster);
    void SetSwapCameraLookAt(Object* target);
    void ShowCatchCam(float timeBlend);
    void ShowCatchingCam(float timeBlend);
    void CatchingCamProcess();
    void ShowCatchedCam(float timeBlend);
    /// Stops the push-in of the catch camera and its moves.
    void StopCatching();
    void Shake(float frequency, float time);
    void SetFrequencyGain(float f);
    void SetAmplitudeGain(float f);
    void TurnOffCamera();

private:
    void OnCreatedSingleton() override;
    void SetBlend(float timeBlend);
    std::array<std::pair<int, Object*>, CAMERA_COUNT> Table() const;
    std::array<CameraNoise*, 5> Noises() const;
    bool IsCatching() const;
    bool IsDouble() const;
    Routine IEShake(float frequency, float time);
    Routine IESpecialSkillCamera(bool isPlayer, Ref<MonsterController> curMonster, float timeBlend);
    Routine IECatchingCamProcess();

    int _current = NONE;
    RoutineHandle _catching;
};

}  // namespace vx
