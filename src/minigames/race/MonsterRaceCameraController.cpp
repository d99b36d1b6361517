/*
 * Switches between the race's shots by activating one virtual camera and deactivating another, and
 * sets the brain's blend style before the switch it should apply to. Init comes first, as it also
 * looks up the noise component that the switch shake drives. The usual path is intro, gameplay,
 * win, outro, with LoseGame and ReviveGame turning the gameplay shot off and on.
 */
#include "minigames/race/MonsterRaceCameraController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceSceneManager.h"

namespace vx {

VX_REGISTER(MonsterRaceCameraController);

void MonsterRaceCameraController::Describe(Fields& f) {
    f.Add("miniShakeOffset", miniShakeOffset);
    f.Add("miniShakeTime", miniShakeTime);
    f.Require("cmBrain", cmBrain);
    f.Require("cmIntro", cmIntro);
    f.Require("cmGameplay", cmGameplay);
    f.Require("cmWin", cmWin);
    f.Require("cmOutro", cmOutro);
}

MonsterRaceCameraController* MonsterRaceCameraController::Instance() {
    MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get();
    return scene ? scene->monsterRaceCameraController.Get() : nullptr;
}

void MonsterRaceCameraController::Init() {
    cmIntro->SetActive(true);
    cmGameplay->SetActive(false);
    cmWin->SetActive(false);
    cmOutro->SetActive(false);
    // Looked up once and kept. It may stay null, in which case OnSwitchMonster does nothing and
    // ShakeAmplitude returns 0.
    if (!_cmGameplayChannel) _cmGameplayChannel = cmGameplay->GetObject().Get<CameraNoise>();
    // Stopped before the gain is zeroed, or a shake left from the last run could write to it
    // again.
    _shakeTweener.Kill();
    if (_cmGameplayChannel) _cmGameplayChannel->amplitudeGain = 0;
}

void MonsterRaceCameraController::StartGame() {
    cmBrain->blendStyle = BlendStyle::Linear;
    cmGameplay->SetActive(true);
    cmIntro->SetActive(false);
}

void MonsterRaceCameraController::OnSwitchMonster() {
    if (!_cmGameplayChannel) return;
    CameraNoise& noise = *_cmGameplayChannel;
    // The gain jumps to its peak and then falls to 0 over miniShakeTime. A second switch during
    // the fall drops the old tween, so two never write the same gain.
    noise.amplitudeGain = miniShakeOffset;
    _shakeTweener.Kill();
    _shakeTweener = Tweens::Field(noise, noise.amplitudeGain, 0.0f, miniShakeTime).SetRealTime();
}

float MonsterRaceCameraController::ShakeAmplitude() const {
    return _cmGameplayChannel ? _cmGameplayChannel->amplitudeGain : 0;
}

void MonsterRaceCameraController::WinGame() {
    cmBrain->blendStyle = BlendStyle::EaseInOut;
    cmWin->SetActive(true);
    cmGameplay->SetActive(false);
}

void MonsterRaceCameraController::LoseGame() {
    // No other shot is activated here, which lets ReviveGame resume by turning this one back on.
    cmGameplay->SetActive(false);
}

void MonsterRaceCameraController::ReviveGame() {
    cmGameplay->SetActive(true);
}

void MonsterRaceCameraController::OutroGame() {
    cmBrain->blendStyle = BlendStyle::Cut;
    cmOutro->SetActive(true);
    cmWin->SetActive(false);
}

void MonsterRaceCameraController::SetGameplayCameraTarget(Object& target) {
    // The chase and the finish shots share one target, so the win switch stays on the same racer.
    for (VirtualCamera* camera : {cmGameplay.Get(), cmWin.Get()}) {
        camera->follow = &target;
        camera->lookAt = &target;
    }
}

void MonsterRaceCameraController::SetOutroCamTarget(Object& target) {
    cmOutro->follow = &target;
}

}  // namespace vx
