/*
 * Drives a person's body through talk, battle, surfing and the preview stage. Spoken lines go
 * through ShowLines, which waits briefly and passes them to the HUD's bubble along with the
 * completion callback. The name plate and warning sign take turns over the head, so the order of
 * calls that show or hide them matters. StartBattle and SetView park the body, and EndBattle and
 * EndView are their counterparts that switch its capsule on again.
 */
#include "world/npc/EnemyController.h"

#include "battle/creature/BattleBall.h"
#include "battle/creature/EffectManager.h"
#include "core/data/AssetsSO.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Quality.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/dialogue/Warning.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/npc/NpcController.h"
#include "world/npc/NpcNamePanel.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr float DIALOGUE_DELAY = 0.2f;
constexpr float THROW_WIND_UP = 1;
/// From the feet, along its forward, right and up.
constexpr float HAND_FORWARD = 0.35f;
constexpr float HAND_RIGHT = 0.175f;
constexpr float HAND_UP = 0.525f;

}  // namespace

VX_REGISTER(EnemyController);

void EnemyController::Describe(Fields& f) {
    BaseController::Describe(f);
    f.Add("equipments", equipments);
    f.Add("blobShadow", blobShadow);
    f.Add("meshCastShadow", meshCastShadow);
    f.Add("warningSign", warningSign);
    f.Add("characterSign", characterSign);
    f.Add("dialogTransform", dialogTransform);
    f.Add("namePanel", namePanel);
}

void EnemyController::OnCreate() {
    BaseController::OnCreate();
    // A sign set in the data wins; otherwise one is looked for among the children. A body may have
    // none.
    if (!warningSign) warningSign = GetObject().GetInChildren<Warning>();
    if (warningSign) {
        warningSign->SetCharacterSign(characterSign);
        warningSign->SetActive(false);
    }
    if (!namePanel) namePanel = GetObject().GetInChildren<NpcNamePanel>();
}

void EnemyController::OnEnable() {
    BaseController::OnEnable();
    // Read on each enabling, so canSurf has to be set before the body is enabled to have an effect
    // here.
    if (canSurf) GetAnimator().OnSurfingMode(true);
    // The quality may have changed while the body was disabled and not listening, so it is applied
    // once before subscribing.
    OnQualityChange();
    Quality::Changed().Add(this, &EnemyController::OnQualityChange);
}

void EnemyController::OnDisable() {
    BaseController::OnDisable();
    Quality::Changed().Remove(this, &EnemyController::OnQualityChange);
}

void EnemyController::OnQualityChange() {
    const bool castShadows = Quality::Level() == Quality::HIGHEST;
    // One kind of shadow at a time: the blob below the highest level, the casting meshes at it.
    if (blobShadow) blobShadow->SetActive(!castShadows);
    for (const auto& mesh : meshCastShadow)
        if (mesh) mesh->SetActive(castShadows);
}

void EnemyController::SetName(const std::string& text, const Color& color) {
    // Looked up again here, as a name may be set before OnCreate has found the plate.
    if (!namePanel) namePanel = GetObject().GetInChildren<NpcNamePanel>();
    if (!namePanel) return;
    namePanel->SetNameColor(color);
    namePanel->SetName(text);
    namePanel->ShowName();
}

// Found on first use and then kept. While there is no GUI or home screen it returns null, and the
// next call tries again.
BarkUI* EnemyController::GetBarkUI() {
    if (!_barkUI) {
        const Ref<GuiManager> gui = GuiManager::Instance();
        if (gui && gui->homeScreen) _barkUI = gui->homeScreen->barkUI;
    }
    return _barkUI.Get();
}

void EnemyController::ShowDialogue(const std::string& text) {
    if (BarkUI* bark = GetBarkUI()) bark->ShowBark(text, dialogTransform.Get());
}

void EnemyController::ShowWarningSign() {
    if (!warningSign) return;
    warningSign->SetActive(true);
    // Without a sign the method has already returned, so the name stays visible.
    if (namePanel) namePanel->HideName();
}

void EnemyController::HideWarningSign() {
    if (!warningSign) return;
    warningSign->SetActive(false);
    if (namePanel) namePanel->ShowName();
}

bool EnemyController::IsWarningSignShown() const {
    return warningSign && warningSign->IsActive();
}

void EnemyController::ShowLines(Action onComplete, const Lines& contents, NpcController* npc, bool inOrder) {
    // Bad data must not hold the player: with nothing to say the talk is over.
    if (contents.empty()) return Call(onComplete);
    // The lines are copied and the NPC is held by a Ref, because the caller's list and bare
    // pointer may not outlast the wait.
    Timer::Schedule(this, DIALOGUE_DELAY,
                    [this, onComplete = std::move(onComplete), contents,
                     npc = npc ? Ref<NpcController>(*npc) : Ref<NpcController>(), inOrder] {
                        BarkUI* bark = GetBarkUI();
                        // With no bubble to speak through, completion still runs, so whoever waits
                        // for the talk can go on.
                        if (!bark) return Call(onComplete);
                        if (inOrder) {
                            bark->ShowSequenceTexts(contents, onComplete, dialogTransform.Get(), npc.Get());
                        } else {
                            bark->ShowRandomTexts(contents, onComplete, dialogTransform.Get(), npc.Get());
                        }
                    });
}

// This and the fight, win and lose dialogs ask for random texts; the sequence and tutorial ones
// keep the list's order.
void EnemyController::ShowRandomDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, false);
}

void EnemyController::ShowFightDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, false);
}

void EnemyController::ShowWinDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, false);
}

void EnemyController::ShowLoseDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, false);
}

void EnemyController::ShowSequenceDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, true);
}

void EnemyController::ShowDoneTutDialog(Action onComplete, const Lines& contents, NpcController* npc) {
    ShowLines(std::move(onComplete), contents, npc, true);
}

void EnemyController::ShowEquipments(bool shown) {
    for (const auto& equipment : equipments)
        if (equipment) equipment->SetActive(shown);
}

void EnemyController::StartBattle(const Vec3& position, const Quat& rotation) {
    // Must come before HideName below, because hiding the sign shows the name again.
    HideWarningSign();
    GetAnimator().OnBattleMode(true);
    Park(position, rotation);
    if (namePanel) namePanel->HideName();
    ShowEquipments(false);
    OnQualityChange();
}

void EnemyController::EndBattle() {
    Capsule().SetEnabled(true);
    if (namePanel) namePanel->ShowName();
    ShowEquipments(true);
    StopActivity();
}

void EnemyController::ThrowBall(bool isPlayer, int id, int level) {
    GetAnimator().OnBattleThrowing();
    // The hand is worked out when the wait ends, from where the body then stands and faces.
    Timer::Schedule(this, THROW_WIND_UP, [this, isPlayer, id, level] {
        const Object& body = GetObject();
        // At the origin, with forward (0, 0, 1) and right (1, 0, 0), the hand is at (0.175, 0.525,
        // 0.35).
        const Vec3 hand = Position() + body.Forward() * HAND_FORWARD + body.Right() * HAND_RIGHT + UP * HAND_UP;
        EffectManager::Instance()->SpawnBattleBall().Throw(hand, isPlayer, id, level);
    });
}

void EnemyController::StartSurfing() {
    PlayerAnimator& animator = GetAnimator();
    // The other ways of moving are switched off before surfing is switched on.
    animator.OnScooterMode(false);
    animator.OnBicycleMode(false);
    animator.OnRunMode(false);
    animator.OnFishingMode(false);
    animator.OnSurfingMode(true);
    _vehicleSpeed = 1;
    bonusSpeed = 1;
    // A second call while surfing keeps the board already there.
    if (!sparelVehicle) {
        sparelVehicle = AssetsSO::Instance()->sparelVehicle.Instantiate(&GetObject());
        sparelVehicle->SetLocalScale(1);
    }
}

void EnemyController::EndSurfing() {
    GetAnimator().OnSurfingMode(false);
    if (sparelVehicle) sparelVehicle->Destroy();
    // Emptied so that the next StartSurfing makes a new board.
    sparelVehicle = {};
}

void EnemyController::SetView(const Vec3& position) {
    Park(position, NO_ROTATION);
    // The local rotation is cleared as well, which lines the body up with the stage that carries
    // it.
    GetObject().SetLocalRotation(NO_ROTATION);
    GetObject().SetLocalScale(1);
    if (!namePanel) namePanel = GetObject().GetInChildren<NpcNamePanel>();
    if (namePanel) namePanel->HideName();
}

void EnemyController::EndView() {
    Capsule().SetEnabled(true);
    // The stage may have scaled the body; a pooled one must go back at full size.
    GetObject().SetLocalScale(1);
    if (namePanel) namePanel->ShowName();
}

// The evolution animation serves as its presentation.
void EnemyController::StartViewAction() {
    GetAnimator().OnEvolution();
}

}  // namespace vx
