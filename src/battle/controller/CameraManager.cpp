/*
 * Turns battle events into camera shots. Each shot method sets the blend time and then goes
 * through SetCamera, which walks one table of index and camera pairs, so two shots are not left on
 * together. Longer sequences, namely the special attack cinematic, the push-in on a catch and the
 * shake, run as routines that move or alter a camera over time and put back what they changed, or
 * leave that to the method that opens the shot. The position of the catch camera and the noise
 * sources are read once at creation, so the later methods rely on that having run.
 */
#include "battle/controller/CameraManager.h"

#include "base/Error.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float SWAP_DISTANCE = 2.5f;
constexpr float SWAP_RISE = 0.45f;
constexpr float SPECIAL_FX_SCALE = 0.5f;
// The push-in takes four steps of 0.5, so the camera ends 2 units ahead and its field of view
// falls by 20, from 55 to 35. The pause outlasts the 0.25 second move, so each step starts from
// where the last one ended.
constexpr int PUSH_STEPS = 4;
constexpr float PUSH_DISTANCE = 0.5f;
constexpr float PUSH_SECONDS = 0.25f;
constexpr float PUSH_FOV_STEP = 5;
constexpr double PUSH_PAUSE = 0.95;

Object* ObjectOf(const Ref<VirtualCamera>& camera) {
    return camera ? &camera->GetObject() : nullptr;
}

// Null when the manager, its battle screen or the panel is absent, so callers need a single check.
ZKR::InGamePanel* Panel() {
    const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance();
    return gui && gui->battleScreen ? gui->battleScreen->ingamePanel.Get() : nullptr;
}

/// The pause button and the speed button, which the cinematic hides. The pause button leads to running away, so it
/// comes back only where the battle allows that.
void ShowPanelControls(bool show) {
    ZKR::InGamePanel* panel = Panel();
    if (!panel) return;
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // With no scene manager or battle state to ask, running away counts as allowed.
    const bool canRun = !scene || !scene->battleState || scene->battleState->canRun;
    if (panel->pauseBtn) panel->pauseBtn->SetActive(show && canRun);
    if (panel->gameSpeedTextUI && panel->gameSpeedTextUI->GetObject().Parent()) {
        panel->gameSpeedTextUI->GetObject().Parent()->SetActive(show);
    }
}

}  // namespace

VX_REGISTER(CameraManager);

void CameraManager::Describe(Fields& f) {
    f.Add("mainCamera", mainCamera);
    f.Add("useSpecialCam", useSpecialCam);
    f.Add("introCam", introCam);
    f.Add("introCam2", introCam2);
    f.Add("enemyBallCam", enemyBallCam);
    f.Add("playerBallCam", playerBallCam);
    f.Add("onBattleCam1Vs1", onBattleCam1Vs1);
    f.Add("onBattleCam2Vs2", onBattleCam2Vs2);
    f.Add("onBattleCam2Vs2_2", onBattleCam2Vs2_2);
    f.Add("onBattleCam2Vs2_Pickup", onBattleCam2Vs2_Pickup);
    f.Add("specialSkillCam", specialSkillCam);
    f.Add("swapCam", swapCam);
    f.Add("normalAtkCam1vs1", normalAtkCam1vs1);
    f.Add("normalAtkCam2vs2", normalAtkCam2vs2);
    f.Add("catchMonsterCam", catchMonsterCam);
    f.Add("catchedCam", catchedCam);
    f.Add("readyToCatchCam", readyToCatchCam);
    f.Add("darkSky", darkSky);
}

void CameraManager::Validate() const {
    // An unassigned camera passes; an assigned one must carry noise. These are the five cameras
    // whose noise OnCreatedSingleton collects.
    for (const Ref<VirtualCamera>* shaken :
         {&normalAtkCam1vs1, &normalAtkCam2vs2, &onBattleCam2Vs2_2, &onBattleCam1Vs1, &onBattleCam2Vs2}) {
        Expect(!*shaken || (*shaken)->GetObject().Get<CameraNoise>(),
               "the attack and battle views need noise to shake");
    }
}

void CameraManager::OnCreatedSingleton() {
    SetCamera(NONE);
    // The push-in moves this camera, so its starting place is kept here for ShowCatchingCam to
    // return to.
    if (catchMonsterCam) catchingCamOriginPos = catchMonsterCam->GetObject().Position();
    normal1vs1Shake = normalAtkCam1vs1 ? normalAtkCam1vs1->GetObject().Get<CameraNoise>() : nullptr;
    normal2vs2Shake = normalAtkCam2vs2 ? normalAtkCam2vs2->GetObject().Get<CameraNoise>() : nullptr;
    specialShake = onBattleCam2Vs2_2 ? onBattleCam2Vs2_2->GetObject().Get<CameraNoise>() : nullptr;
    normal1Shake = onBattleCam1Vs1 ? onBattleCam1Vs1->GetObject().Get<CameraNoise>() : nullptr;
    normal2Shake = onBattleCam2Vs2 ? onBattleCam2Vs2->GetObject().Get<CameraNoise>() : nullptr;
    if (darkSky) darkSky->SetActive(false);
}

// Indices have gaps, such as 8 to 10 and 15 to 20, so each camera is paired with its own index
// rather than found by position. The table is built anew on each call from the current references,
// and an unassigned camera appears as null. A new camera needs an entry here and a higher
// CAMERA_COUNT.
std::array<std::pair<int, Object*>, CameraManager::CAMERA_COUNT> CameraManager::Table() const {
    return {{{INTRO, introCam.Get()},
             {WILD_INTRO, introCam2.Get()},
             {PICKUP, ObjectOf(onBattleCam2Vs2_Pickup)},
             {PLAYER_BALL, playerBallCam.Get()},
             {ENEMY_BALL, enemyBallCam.Get()},
             {BATTLE_1VS1, ObjectOf(onBattleCam1Vs1)},
             {BATTLE_2VS2, ObjectOf(onBattleCam2Vs2)},
             {NORMAL_ATK_1VS1, ObjectOf(normalAtkCam1vs1)},
             {NORMAL_ATK_2VS2, ObjectOf(normalAtkCam2vs2)},
             {SPECIAL_VIEW, ObjectOf(onBattleCam2Vs2_2)},
             {SPECIAL_SKILL, ObjectOf(specialSkillCam)},
             {SWAP, ObjectOf(swapCam)},
             {READY_TO_CATCH, ObjectOf(readyToCatchCam)},
             {CATCHING, ObjectOf(catchMonsterCam)},
             {CATCHED, ObjectOf(catchedCam)}}};
}

std::array<CameraNoise*, 5> CameraManager::Noises() const {
    return {normal1vs1Shake.Get(), normal2vs2Shake.Get(), specialShake.Get(), normal1Shake.Get(), normal2Shake.Get()};
}

bool CameraManager::IsCatching() const {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager && manager->CatchingMode;
}

// Anything but a single battle counts, so triple battles share the double battle's views.
bool CameraManager::IsDouble() const {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager && manager->battleController &&
           manager->battleController->battleType != ZKR::BattleController::BattleType::Single;
}

void CameraManager::SetCamera(int index) {
    // Stays at NONE unless an assigned camera matches. Asking for WILD_INTRO while introCam2 is
    // unassigned, for example, switches every camera off and reports NONE.
    _current = NONE;
    for (const auto& [each, camera] : Table()) {
        if (!camera) continue;
        camera->SetActive(each == index);
        if (each == index) _current = index;
    }
}

void CameraManager::SetBlend(float timeBlend) {
    if (mainCamera) mainCamera->blendTime = timeBlend;
}

void CameraManager::InitIntroCamera(float timeBlend) {
    SetBlend(timeBlend);
    SetCamera(IsCatching() ? WILD_INTRO : INTRO);
}

void CameraManager::BattleCam(float timeBlend) {
    SetBlend(timeBlend);
    HideDarkSky();
    // A catch uses the single view whatever the battle type, and leaves before the turn manager is
    // told to hide the character.
    if (IsCatching()) return SetCamera(BATTLE_1VS1);
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance())
        turns->ShowCharacter(false);
    SetCamera(IsDouble() ? BATTLE_2VS2 : BATTLE_1VS1);
}

void CameraManager::PlayerThrowBallCamera(float timeBlend) {
    SetBlend(timeBlend);
    SetCamera(PLAYER_BALL);
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance())
        turns->ShowCharacter(true);
}

void CameraManager::EnemyThrowBallCamera(float timeBlend) {
    SetBlend(timeBlend);
    SetCamera(ENEMY_BALL);
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance())
        turns->ShowCharacter(true);
}

void CameraManager::ShowNormalAtkCam1vs1(MonsterController& target, float timeBlend) {
    // Without this camera the call changes nothing: the present shot and blend time both stay.
    if (!normalAtkCam1vs1) return;
    normalAtkCam1vs1->follow = &target.GetObject();
    normalAtkCam1vs1->lookAt = &target.GetObject();
    SetBlend(timeBlend);
    SetCamera(NORMAL_ATK_1VS1);
}

void CameraManager::ShowNormalAtkCam2vs2(MonsterController& target, float timeBlend) {
    if (!normalAtkCam2vs2) return;
    normalAtkCam2vs2->follow = &target.GetObject();
    normalAtkCam2vs2->lookAt = &target.GetObject();
    SetBlend(timeBlend);
    SetCamera(NORMAL_ATK_2VS2);
}

void CameraManager::SpecialSkillCamera(bool isPlayer, MonsterController& curMonster, float timeBlend) {
    SetBlend(timeBlend);
    ShowDarkSky(0);
    // All three conditions are needed for the cinematic. Otherwise the view goes straight to
    // SPECIAL_VIEW, which is also where the cinematic ends.
    if (useSpecialCam && IsDouble() && specialSkillCam) {
        StartRoutine(IESpecialSkillCamera(isPlayer, &curMonster, timeBlend));
    } else {
        SetCamera(SPECIAL_VIEW);
    }
}

// Takes a reference-holding Ref because the routine outlives the call that started it and uses the
// creature again after several waits.
Routine CameraManager::IESpecialSkillCamera(bool isPlayer, Ref<MonsterController> curMonster, float timeBlend) {
    SetCamera(SPECIAL_SKILL);
    ShowPanelControls(false);
    Object& camera = specialSkillCam->GetObject();
    // Place and field of view are restored at the end, so that the next cinematic starts from the
    // same framing.
    const Vec3 kept = camera.Position();
    const float fieldOfView = specialSkillCam->fieldOfView;
    const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance();
    Vec3 place = kept;
    place.z = isPlayer ? PLAYER_CINEMATIC_Z : ENEMY_CINEMATIC_Z;
    // The camera stands midway between attacker and target along x: creatures at -0.6 and 1.0 put
    // it at 0.2. With no target the attacker's own x is used twice, which gives that x back.
    const float targetX = turns && turns->targetMonter ? turns->targetMonter->Position().x : curMonster->Position().x;
    place.x = (curMonster->Position().x + targetX) / 2;
    camera.SetPosition(place);
    camera.LookAt(curMonster->Position());
    // Fighters are hidden only after the blend time has passed, so they don't vanish while the
    // previous view is still blending out.
    co_await Seconds(timeBlend);
    if (turns) turns->HideOrShowAllFighters(false);
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (effects) {
        // One effect is held at a time; a leftover from an earlier attack goes before the new one
        // is made.
        if (effects->specialSkillFx) effects->specialSkillFx->Destroy();
        const Template<>& look =
            effects->monsterSpecialSkillFx.at(std::clamp(curMonster->type, 0, EffectManager::ELEMENT_COUNT - 1));
        if (look) {
            Object& fx = look.Instantiate(curMonster->Position(), Quat(1, 0, 0, 0));
            fx.SetLocalScale(fx.LocalScale() * SPECIAL_FX_SCALE);
            effects->specialSkillFx = &fx;
        }
    }
    co_await Seconds(0.5);
    Tweens::Field(*specialSkillCam, specialSkillCam->fieldOfView, CINEMATIC_FOV, CINEMATIC_SECONDS);
    // Holds the shot until the creature's special attack flag is up. The null test also ends the
    // wait if the creature is gone, so the steps below still restore the view.
    co_await Until([&curMonster] { return !curMonster || curMonster->isSpecialAtk; });
    // The attack may begin before the two second widening is over. Tweens are stopped first, or
    // they would overwrite the values restored next.
    Tweens::Kill(camera);
    Tweens::Kill(*specialSkillCam);
    camera.SetPosition(kept);
    specialSkillCam->fieldOfView = fieldOfView;
    if (turns) turns->HideOrShowAllFighters(true);
    if (effects && effects->specialSkillFx) {
        effects->specialSkillFx->Destroy();
        effects->specialSkillFx = nullptr;
    }
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    if (manager && manager->battleController && manager->battleController->currentPlayer) {
        manager->battleController->currentPlayer->SetActive(true);
    }
    ShowPanelControls(true);
    SetCamera(SPECIAL_VIEW);
}

void CameraManager::ShowDarkSky(float timeBlend) {
    if (!darkSky) return;
    Tweens::Kill(*darkSky);
    // Restarts from clear even if an earlier fade was partly done. The easing keeps most of the
    // darkening for the end: halfway through, alpha is about 0.04 of the final 0.7.
    darkSky->tint = Color(0, 0, 0, 0);
    darkSky->SetActive(true);
    if (timeBlend <= 0) {
        darkSky->tint.a = DARK_SKY_ALPHA;
        return;
    }
    Tweens::Field(*darkSky, darkSky->tint.a, DARK_SKY_ALPHA, timeBlend).SetEase(Ease::InQuart);
}

void CameraManager::HideDarkSky() {
    if (!darkSky) return;
    Tweens::Kill(*darkSky);
    darkSky->SetActive(false);
}

void CameraManager::ShowSwapCamera(MonsterController& monster) {
    SetBlend(0);
    if (!swapCam) return;
    Object& camera = swapCam->GetObject();
    // Stands in front of the creature, facing it. For a creature at (1, 0, 2) with forward (0, 0,
    // 1) the camera goes to (1, 0.45, 4.5). Height is set separately, so a tilted forward does not
    // raise or lower the shot.
    Vec3 place = monster.Position() + SWAP_DISTANCE * Normalized(monster.GetObject().Forward());
    place.y = monster.Position().y + SWAP_RISE;
    camera.SetPosition(place);
    swapCam->lookAt = &monster.GetObject();
    camera.LookAt(monster.Position());
    SetCamera(SWAP);
}

void CameraManager::SetSwapCameraLookAt(Object* target) {
    if (swapCam) swapCam->lookAt = target;
}

void CameraManager::ShowCatchCam(float timeBlend) {
    SetBlend(timeBlend);
    SetCamera(READY_TO_CATCH);
}

void CameraManager::ShowCatchingCam(float timeBlend) {
    if (!catchMonsterCam) return;
    // An earlier push-in leaves the camera moved forward and its view narrowed, so both are reset
    // before the shot opens.
    catchMonsterCam->GetObject().SetPosition(catchingCamOriginPos);
    catchMonsterCam->fieldOfView = CATCHING_FOV;
    if (mainCamera) mainCamera->blendStyle = BlendStyle::EaseInOut;
    SetBlend(timeBlend);
    SetCamera(CATCHING);
}

// Starts from wherever the camera stands, so ShowCatchingCam should come first. The handle is kept
// for StopCatching.
void CameraManager::CatchingCamProcess() {
    if (!catchMonsterCam) return;
    _catching = StartRoutine(IECatchingCamProcess());
}

Routine CameraManager::IECatchingCamProcess() {
    Object& camera = catchMonsterCam->GetObject();
    for (int step = 0; step < PUSH_STEPS; ++step) {
        Tweens::Move(camera, camera.Position() + PUSH_DISTANCE * camera.Forward(), PUSH_SECONDS);
        catchMonsterCam->fieldOfView -= PUSH_FOV_STEP;
        co_await Seconds(PUSH_PAUSE);
    }
}

void CameraManager::StopCatching() {
    // The routine stops first so that it can't begin another move, then the move under way is
    // ended. The camera stays where it was caught until ShowCatchingCam resets it.
    _catching.Stop();
    if (catchMonsterCam) Tweens::Kill(catchMonsterCam->GetObject());
}

void CameraManager::ShowCatchedCam(float timeBlend) {
    SetBlend(timeBlend);
    SetCamera(CATCHED);
}

// One number drives both gains: Shake(2, 0.5) sets frequency and amplitude to 2, then fades the
// amplitude to 0 over half a second. All noise sources are set, so the shake shows in whichever of
// their views is on.
void CameraManager::Shake(float frequency, float time) {
    SetFrequencyGain(frequency);
    StartRoutine(IEShake(frequency, time));
}

Routine CameraManager::IEShake(float frequency, float time) {
    SetAmplitudeGain(frequency);
    // This source only supplies the fade's starting value, which was just set for all of them. If
    // it is absent there is no fade, and the others hold full strength until the final reset.
    CameraNoise* source = normal1vs1Shake.Get();
    if (source) {
        Tweens::Value(*this, source->amplitudeGain, 0.0f, time,
                      [this](float amplitude) { SetAmplitudeGain(amplitude); });
    }
    co_await Seconds(time);
    SetAmplitudeGain(0);
}

void CameraManager::SetFrequencyGain(float f) {
    for (CameraNoise* noise : Noises()) {
        if (noise) noise->frequencyGain = f;
    }
}

void CameraManager::SetAmplitudeGain(float f) {
    for (CameraNoise* noise : Noises()) {
        if (noise) noise->amplitudeGain = f;
    }
}

void CameraManager::TurnOffCamera() {
    SetCamera(NONE);
}

}  // namespace vx
