/*
 * Plays a scripted fight against a legend as the last stage of a quest step. StartBattleSequence
 * clears the HUD and starts one long routine: Entrance moves the cameras and shows the versus
 * panel, then hands over to Fight, which ends by advancing the quest. Fixed waits keep hits in
 * time with the timelines, and flags on the tutorial hold the routine until the player taps. The
 * outcome is set in advance: the player's bar moves to fixed values, and the last blows empty the
 * legend's.
 */
#include "quest/cutscenes/BattleCutScene3DStep.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "base/Format.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/ui/BattleLegendTut.h"
#include "battle/ui/TickLegendTut.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "core/template/Timer.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tweens.h"
#include "quest/dialogue/BarkUI.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "ui/markers/WorldToastPanel.h"
#include "world/cameras/CameraController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Validate holds the list to this size, so that OPENING, STRIKE and SKILL each find their
// timeline.
constexpr int TIMELINE_COUNT = 3;
constexpr float EFFECT_SECONDS = 2;
// A shake's value serves as both the frequency and the starting amplitude of the camera's noise.
constexpr float HEAVY_SHAKE = 10;
constexpr float LIGHT_SHAKE = 6;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float INTRO_BLEND_SECONDS = 1.5f;
constexpr float EMOJI_HEIGHT = 1.9f;
constexpr float FIGHT_MUSIC_VOLUME = 0.4f;
// The player's health is shown in tenths and only ever set by the script, apart from the damage
// numbers in the toasts.
constexpr int PLAYER_BAR_MAX = 10;
constexpr int FINAL_BLOWS = 5;
constexpr float BLOW_SECONDS = 0.3f;

std::string Red(int damage) {
    return Format("<color=red>-{0}</color>", damage);
}

// Existence is asked before the instance is taken. Callers must expect null, and the fight then
// runs without the HUD and the world's cameras.
GameplaySceneManager* Scene() {
    return GameplaySceneManager::CheckIfExist() ? GameplaySceneManager::Instance().Get() : nullptr;
}

}  // namespace

VX_REGISTER(BattleCutScene3DStep);

void BattleCutScene3DStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Require("playableDirector", playableDirector);
    f.Require("playableTimelines", playableTimelines);
    f.Require("endPos", endPos);
    f.Require("startPos", startPos);
    f.Require("emojiwaring", emojiwaring);
    f.Require("skill", skill);
    f.Require("fireSkill", fireSkill);
    f.Require("darkSky", darkSky);
    f.Require("FireVfx", FireVfx);
    f.Require("GrassVfx", GrassVfx);
    f.Require("player", player);
    f.Require("enemy", enemy);
    f.Require("canvasScaler", canvasScaler);
    f.Require("battleLegendTut", battleLegendTut);
    f.Require("cam", cam);
    f.Require("introCam", introCam);
    f.Add("damageBase", damageBase);
    f.Add("flameLegendBaseHP", flameLegendBaseHP);
    f.Add("curFlameLegendHP", curFlameLegendHP);
    f.Add("textArray_2", textArray_2);
    f.Operation("SetUpCameraShakeLegendBattle", this, &BattleCutScene3DStep::SetUpCameraShakeLegendBattle);
    f.Operation("StartBattleSequence", this, &BattleCutScene3DStep::StartBattleSequence);
    f.Operation("SetFrequencyGain", this, &BattleCutScene3DStep::SetFrequencyGain);
    f.Operation("SetAmplitudeGain", this, &BattleCutScene3DStep::SetAmplitudeGain);
}

void BattleCutScene3DStep::Validate() const {
    BaseQuestStep::Validate();
    ExpectOutdoors("the legend's fight");
    // Its numbers and hits are placed over the step's own height, which must therefore be the ground's.
    Expect(std::abs(GetObject().Position().y) <= 1, "the legend's fight stands on the ground near height 0, not at {}",
           GetObject().Position().y);
    Expect(playableTimelines.size() == TIMELINE_COUNT, "the fight needs its opening, strike and skill timelines");
    for (const Ref<Timeline>& timeline : playableTimelines)
        Expect(static_cast<bool>(timeline), "a timeline is not there");
    // The routine waits a fixed time from the start of a timeline before it deals damage, so a
    // shorter timeline would be over before its hit lands.
    Expect(playableTimelines[STRIKE]->length >= STRIKE_LANDS, "the strike lands {} s into its timeline", STRIKE_LANDS);
    Expect(playableTimelines[SKILL]->length >= SKILL_BLOWS_FROM, "the skill's blows come {} s into its timeline",
           SKILL_BLOWS_FROM);
    Expect(cam->GetObject().Get<CameraNoise>() != nullptr, "the fight's camera needs a CameraNoise to shake");
    // Without that call camShake is not taken, and the gain setters and ShakeRoutine then quietly
    // do nothing.
    Expect(customInits.Calls("SetUpCameraShakeLegendBattle"),
           "customInits must call SetUpCameraShakeLegendBattle, which takes the camera's noise");
    const int fight = StageStarting("StartBattleSequence");
    Expect(fight >= 0, "a stage must start the fight with StartBattleSequence");
    Expect(fight == TotalQuestProgress() - 1, "the fight must be the last stage: the HUD comes back only at the end");
    const BattleLegendTut& tutorial = *battleLegendTut;
    Expect(static_cast<bool>(tutorial.barkUI), "the legend needs a speech bubble of its own");
    Expect(tutorial.GetObject().GetInChildren<TickLegendTut>() != nullptr, "the fight needs its timing bar");
    Expect(textArray_2.size() == 2, "the legend says two lines before the first strike");
    Expect(damageBase > 0 && flameLegendBaseHP > 0, "the fight's numbers must be above 0");
}

void BattleCutScene3DStep::OnCreate() {
    InitCanvas();
}

// The match grows with the screen's height over its width, up to 0.5: 1920 by 1080 gives 0.25 *
// 0.5625 = 0.14, 1080 by 1920 gives 0.44, and from twice as high as wide it stays at 0.5.
void BattleCutScene3DStep::InitCanvas() {
    const Vec2i screen = Screen::Size();
    canvasScaler->SetMatch(std::min(0.25f * static_cast<float>(screen.y) / static_cast<float>(screen.x), 0.5f));
}

// Both cameras start switched off, so the world's own camera keeps the view until Entrance turns
// them on one after the other.
void BattleCutScene3DStep::SetUpCameraShakeLegendBattle() {
    cam->GetObject().SetActive(false);
    introCam->GetObject().SetActive(false);
    camShake = cam->GetObject().Get<CameraNoise>();
}

// Other battles are barred from here until AfterCompleteQuestStep, which lifts the bar and brings
// the home screen back. The two must stay paired.
void BattleCutScene3DStep::StartBattleSequence() {
    if (GameplaySceneManager* scene = Scene()) {
        scene->guiManager->ShowNonScreen();
        scene->canBattle = false;
    }
    StartRoutine(Entrance());
}

void BattleCutScene3DStep::SetFrequencyGain(float f) {
    if (camShake) camShake->frequencyGain = f;
}

void BattleCutScene3DStep::SetAmplitudeGain(float f) {
    if (camShake) camShake->amplitudeGain = f;
}

// The gains are set before the routine starts, because it eases the amplitude down from the value
// it finds.
void BattleCutScene3DStep::Shake(float frequency, float time) {
    SetFrequencyGain(frequency);
    // The shake's strength follows its frequency.
    SetAmplitudeGain(frequency);
    StartRoutine(ShakeRoutine(time));
}

// Ends on an exact 0 once the tween's time is up. Only the amplitude is brought down; the
// frequency keeps its value until the next shake.
Routine BattleCutScene3DStep::ShakeRoutine(float time) {
    if (!camShake) co_return;
    Tweens::Field(*camShake, camShake->amplitudeGain, 0.0f, time);
    co_await Seconds(time);
    SetAmplitudeGain(0);
}

void BattleCutScene3DStep::AfterCompleteQuestStep() {
    BaseQuestStep::AfterCompleteQuestStep();
    if (GameplaySceneManager* scene = Scene()) {
        scene->canBattle = true;
        scene->guiManager->ShowHomeScreen();
    }
}

// The fraction is cut off, not rounded: a bonus of 1.25 on a base of 101 is 126.25 and deals 126.
// The bonus is read at the moment of the call, which is when the strike lands.
int BattleCutScene3DStep::StrikeDamage() const {
    return static_cast<int>(battleLegendTut->bonusDamage * static_cast<float>(damageBase));
}

// The height counts from the step, not from the spot, whose own y is dropped. With the step at
// 0.5, a height of 2 gives 2.5 however high the spot sits. This is why Validate wants the step
// near the ground.
Vec3 BattleCutScene3DStep::Over(const Object& spot, float height) const {
    Vec3 at = spot.Position();
    at.y = GetObject().Position().y + height;
    return at;
}

void BattleCutScene3DStep::Toast(const Object& spot, const std::string& text) const {
    const Vec3 at = Over(spot, 2);
    EffectManager::Instance()->GetWorldToastPanel(at).Show(text);
}

void BattleCutScene3DStep::PlayTimeline(int index) {
    playableDirector->PlayTimeline(*playableTimelines.at(index));
}

// With a parent the position is local to it; without one it is a world position, and the rotation
// is set too, as a pooled object may still carry an earlier one. The particles are started by hand
// for the same reason. The object returns to the pool after EFFECT_SECONDS, so the returned
// reference is for immediate use only.
Object& BattleCutScene3DStep::SpawnEffect(const Template<>& effect, Object* parent, const Vec3& at) {
    Object& spawned = Pool::Spawn(effect, parent);
    if (parent) {
        spawned.SetLocalPosition(at);
    } else {
        spawned.SetPosition(at);
        spawned.SetRotation(Quat(1, 0, 0, 0));
    }
    for (ParticleSystem* particles : spawned.GetAllInChildren<ParticleSystem>()) particles->Play();
    Pool::Despawn(spawned, EFFECT_SECONDS);
    return spawned;
}

// One landed strike on the legend: effect, number, shake and sound, then the health. The final
// blows do not come through here, as their numbers differ from the health they take.
void BattleCutScene3DStep::Hit(const Object& spot, int damage, float shake) {
    EffectManager::Instance()->SpawnHitEffect(Over(spot, 1));
    Toast(spot, Format("-{0}", damage));
    Shake(shake, SHAKE_SECONDS);
    EffectManager::Instance()->PlayHitSound();
    curFlameLegendHP -= damage;
    enemy->SetHealthValue(static_cast<float>(curFlameLegendHP), static_cast<float>(flameLegendBaseHP));
}

Routine BattleCutScene3DStep::Entrance() {
    // The legend shows itself: an alert over the player, and the view goes to it.
    cam->GetObject().SetActive(false);
    player->GetObject().SetActive(false);
    enemy->GetObject().SetActive(false);
    AudioManager::Instance()->PlaySoundAlert();
    GameplaySceneManager* scene = Scene();
    CameraController* cameras = scene ? scene->cameraController.Get() : nullptr;
    Object* over = cameras && cameras->basicMovementCam ? cameras->basicMovementCam->follow.Get() : nullptr;
    // Held as a Ref because a second passes before it is removed, and it may have gone with its
    // parent by then; hence the check before Destroy.
    Ref<Object> emoji = &emojiwaring.Instantiate(over);
    Vec3 at = emoji->Position();
    // This is a height in the world, not above the object it hangs from.
    at.y = EMOJI_HEIGHT;
    emoji->SetPosition(at);
    co_await Seconds(1);

    if (emoji) emoji->Destroy();
    CameraBrain* brain = cameras ? cameras->brainCam.Get() : nullptr;
    // The blend of 1.5 s fits into the 2 s wait below, so the view rests on the legend for half a
    // second before the fade begins.
    if (brain) brain->blendTime = INTRO_BLEND_SECONDS;
    introCam->GetObject().SetActive(true);
    co_await Seconds(2);

    // Behind black the sky darkens and the fight's camera takes over; then the versus panel.
    if (brain) brain->blendTime = 0;
    // Each step hangs in the callback of the one before: fade to black, swap the cameras, fade
    // back, wait a second, show the panel. Swapping outside the callback would let the player see
    // the cut.
    SingletonSceneManager::Instance()->DoFadeIn(
        Guard([this] {
            darkSky->SetActive(true);
            introCam->GetObject().SetActive(false);
            cam->GetObject().SetActive(true);
            SingletonSceneManager::Instance()->DoFadeOut(
                Guard([this] {
                    Timer::Schedule(this, 1, [this] {
                        battleLegendTut->ShowVSPanel();
                        AudioManager& audio = *AudioManager::Instance();
                        audio.PlayPickupMusicBG(AudioManager::MusicType::Normal);
                        audio.SetBGMusicVolumn(FIGHT_MUSIC_VOLUME);
                    });
                }),
                FADE_SECONDS);
        }),
        FADE_SECONDS);
    // Waits for the panel itself rather than for a sum of seconds, so the routine stays in step
    // with the chain of fades above. If the panel did not appear, the fight would not start.
    co_await Until([this] { return battleLegendTut->VSPanel->IsActive(); });

    co_await Seconds(2.5);
    battleLegendTut->HideVSPanel();
    co_await Until([this] { return !battleLegendTut->VSPanel->IsActive(); });

    co_await Fight();
}

// Repeats one pattern: show a prompt, wait for its flag, play a timeline, wait until the move
// lands, then apply the result. A changed wait shifts everything after it.
Routine BattleCutScene3DStep::Fight() {
    EffectManager& effects = *EffectManager::Instance();
    AudioManager& audio = *AudioManager::Instance();
    const auto playerBar = [this](int tenths) {
        player->SetHealthValue(static_cast<float>(tenths), static_cast<float>(PLAYER_BAR_MAX));
    };

    player->GetObject().SetActive(true);
    enemy->GetObject().SetActive(true);
    PlayTimeline(OPENING);
    co_await Seconds(1.5);

    // The legend's fire nearly fells the player's creature.
    Object& flame = SpawnEffect(fireSkill, startPos.Get(), Vec3(0, 0.2f, 0));
    flame.SetLocalScale(0.3f);
    // The rolled number is for show: whatever it is, the bar goes to 4 of 10 below.
    Toast(*startPos, Red(_rolls.Range(9000, 9999)));
    effects.PlayHitSound();
    Shake(HEAVY_SHAKE, SHAKE_SECONDS);
    playerBar(4);
    co_await Seconds(4);

    // The callback sets the flag when the lines are done, and the routine polls it, so the strike
    // prompt does not cover the speech.
    battleLegendTut->barkUI->ShowSequenceTexts(textArray_2, Guard([this] { isDialogShowed_2 = true; }));
    co_await Until([this] { return isDialogShowed_2; });

    battleLegendTut->ShowTutStrike();
    co_await Until([this] { return battleLegendTut->isStrikeClicked; });
    PlayTimeline(STRIKE);
    co_await Seconds(STRIKE_LANDS);
    Hit(*endPos, StrikeDamage(), LIGHT_SHAKE);
    co_await Seconds(2);

    // The legend's answer misses, so neither the bar nor the camera moves.
    Toast(*startPos, "Miss");
    audio.PlaySoundSFX(AudioManager::Clips().atkMissSFx);
    co_await Seconds(3);

    battleLegendTut->ShowTutStrike();
    // The second strike has a flag of its own, which tells this tap from the first.
    co_await Until([this] { return battleLegendTut->isStrikeClicked_2; });
    PlayTimeline(STRIKE);
    co_await Seconds(STRIKE_LANDS);
    Hit(*endPos, StrikeDamage(), LIGHT_SHAKE);
    co_await Seconds(2);

    Toast(*startPos, Red(_rolls.Range(3112, 3598)));
    effects.PlayHitSound();
    Shake(LIGHT_SHAKE, SHAKE_SECONDS);
    playerBar(2);
    co_await Seconds(3);

    // The skill: the grass takes hold, and five blows bring the legend down.
    battleLegendTut->ShowTutSkill();
    co_await Until([this] { return battleLegendTut->isSkill1Clicked; });
    PlayTimeline(SKILL);
    GrassVfx->SetActive(true);
    co_await Seconds(SKILL_LANDS);
    SpawnEffect(skill, nullptr, endPos->Position());
    // The two waits add up to SKILL_BLOWS_FROM, counted from the start of the timeline, which is
    // the moment Validate checks against its length.
    co_await Seconds(SKILL_BLOWS_FROM - SKILL_LANDS);

    // Shares out what the two strikes left, so the fight ends here however well they were timed.
    // The division drops a remainder: 1003 gives five blows of 200 and leaves 3.
    const int blow = curFlameLegendHP / FINAL_BLOWS;
    for (int i = 0; i < FINAL_BLOWS; ++i) {
        curFlameLegendHP -= blow;
        enemy->SetHealthValue(static_cast<float>(curFlameLegendHP), static_cast<float>(flameLegendBaseHP));
        // The number shown is rolled apart from the blow and does not add up to the health lost.
        Toast(*endPos, Red(_rolls.Range(500, 800)));
        Shake(HEAVY_SHAKE, SHAKE_SECONDS);
        effects.PlayHitSound();
        co_await Seconds(BLOW_SECONDS);
    }
    // Sets the bar to empty outright, since the remainder of the division would leave a sliver.
    enemy->SetHealthValue(0, static_cast<float>(flameLegendBaseHP));
    GrassVfx->SetActive(false);
    co_await Seconds(1);

    // The bar fades in 1 s and the music in 2 s; the wait of 2 s below covers both before the
    // track is changed.
    if (CanvasGroup* fading = enemy->GetObject().Get<CanvasGroup>()) Tweens::Fade(*fading, 0, 1);
    audio.TweeningBGMusicVolumn(0, 2);
    FireVfx->SetActive(false);
    co_await Seconds(2);

    audio.PlayMainMusicBG(TransformData().currentWorldID);
    // Must stay last: the fight is the final stage, so this progress completes the step, and the
    // HUD should return only after the legend and its music are gone.
    NextQuestStepProgress(true);
}

}  // namespace vx
