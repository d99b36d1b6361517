#include "world/npc/NpcTrainerNormal.h"

#include "battle/state/BattleState.h"
#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioAssetSO.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "quest/dialogue/BarkUI.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr int BICYCLE = 1;
constexpr float NOTICE_SECONDS = 1;
constexpr float TALKING_BATTLE_VOLUME = 0.3f;
constexpr float MUSIC_FADE_SECONDS = 0.4f;

}  // namespace

VX_REGISTER(NpcTrainerNormal);

int NpcTrainerNormal::GiftItem(GiftType giftType) {
    switch (giftType) {
        case GiftType::Ticket_Legend_0: return 130;
        case GiftType::Ticket_Legend_1: return 131;
        case GiftType::Ticket_Legend_2: return 132;
        case GiftType::Egg_Normal_Grass: return 140;
        case GiftType::Egg_Normal_Fire: return 146;
        case GiftType::Egg_Normal_Water: return 143;
        default: return 0;
    }
}

void NpcTrainerNormal::Init(const NPCDataConfig& record) {
    NpcController::Init(record);
    trigger = GetObject().GetInChildren<SphereCollider>();
    auto& sphere = static_cast<SphereCollider&>(*trigger);
    sphere.SetCenter(record.center);
    sphere.SetRadius(record.beginRadius);
    randomContents = record.dialogue_1_Contents;
    fightContents = record.dialogue_2_Contents;
    winContents = record.dialogue_3_Contents;
    loseContents = record.dialogue_4_Contents;
    PlaceOnCurrentPoint();
    moveState = MoveState::Path;
}

void NpcTrainerNormal::SpawnCharacterController() {
    EnemyController& body = SpawnPerson();
    NpcController::SpawnCharacterController();
    body.canSurf = surfing;
    if (surfing) StartRoutine(IEWait());
    SetNameIcon();
}

Routine NpcTrainerNormal::IEWait() {
    co_await EndOfFrame();
    // Maps are often built hidden: then it gets on its board on its first active frame.
    co_await Until([this] { return character && character->IsActiveInHierarchy(); });
    if (EnemyController* body = Person()) body->StartSurfing();
}

void NpcTrainerNormal::SetNameIcon() {
    EnemyController* body = Person();
    if (!body) return;
    const auto& plates = NamePlates();
    if (FIGHTED() || !CanFight()) return body->SetName(data.name, plates.colorNameNpcNormal);
    body->SetName(data.name, giftType != GiftType::None ? plates.colorNameNpcGift : plates.colorNameNpcDanger);
}

void NpcTrainerNormal::SetFIGHTED(bool fighted) {
    NpcController::SetFIGHTED(fighted);
    SetNameIcon();
}

void NpcTrainerNormal::OnUpdate() {
    NpcController::OnUpdate();
    if (!std::exchange(_hasTurned, true)) CharacterToOrigin();
    MoveTriggerToCharacter(trigger.Get());
}

void NpcTrainerNormal::OnPlayerEnter(PlayerController& contact, Collider& collider) {
    if (!character) return;
    player = contact;
    if (FIGHTED()) {
        if (BarkUI* bark = Person()->GetBarkUI()) bark->ShowTalkBtn(*this, collider);
        return;
    }
    SetTalking(true);
    StartInteractive();
    Facing();
    Freeze(player.Get());
    Freeze(character.Get());
    if (!CanFight()) {
        VibrationExtension::VibNotifyTalk();
        ShowTalkDialogue(Guard([this] { EndTalk(); }));
        return;
    }
    Person()->ShowWarningSign();
    AudioManager& audio = *AudioManager::Instance();
    audio.PlaySoundAlert();
    audio.PlayMusicBG(AudioManager::Clips().talkingBattleAudio);
    audio.TweeningBGMusicVolumn(TALKING_BATTLE_VOLUME, MUSIC_FADE_SECONDS);
    VibrationExtension::VibNotifyFight();
    Timer::Schedule(this, NOTICE_SECONDS, [this] {
        Person()->HideWarningSign();
        ShowReadyFightDialogue(Guard([this] {
            GameplaySceneManager& scene = *GameplaySceneManager::Instance();
            scene.battleState->PreLoadData(this, BattleMode::Trainer, data, true);
            scene.ChangeState(GameState::Battle);
        }));
    });
}

void NpcTrainerNormal::OnTrigger(Collider& collider) {
    PlayerController* contact = PlayerOf(collider);
    if (!contact || !character) return;
    player = *contact;
    if (BarkUI* bark = Person()->GetBarkUI()) bark->HideTalkBtn();
    SetTalking(true);
    StartInteractive();
    Facing();
    Freeze(player.Get());
    Freeze(character.Get());
    VibrationExtension::VibNotifyTalk();
    ShowTalkDialogue(Guard([this] { EndTalk(); }));
}

void NpcTrainerNormal::EndTalk() {
    Free(player.Get());
    Free(character.Get());
    CharacterToOrigin();
    EndInteractive();
}

void NpcTrainerNormal::OnPlayerExit(PlayerController& contact) {
    if (player == &contact) {
        Free(player.Get());
        player = {};
    }
    if (BarkUI* bark = Person() ? Person()->GetBarkUI() : nullptr) bark->HideTalkBtn();
}

void NpcTrainerNormal::AfterBattle(bool isWin) {
    NpcController::AfterBattle(isWin);
    WaitForPlayerToLeave(isWin);
    CharacterToOrigin();
    Free(character.Get());
    if (!isWin) {
        ShowWinFightDialogue(Guard([this] {
            Free(player.Get());
            EndInteractive();
            OnWinFight();
        }));
        return;
    }
    // Fought and gift go into the save together, so that quitting during the lines loses neither.
    SetFIGHTED(true);
    const int item = HandOverGift();
    ShowGiftDialogue(Guard([this, item] {
        Free(player.Get());
        ShowGiftPopup(item);
        EndInteractive();
        OnLoseFight();
    }));
}

int NpcTrainerNormal::HandOverGift() {
    if (giftType == GiftType::Bike) {
        BagData().AddEquipment(BICYCLE, true, TimeSpan::FromDays(1));
        return 0;
    }
    const int item = GiftItem(giftType);
    if (item != 0) BagData().AddItem(item, 1);
    return item;
}

void NpcTrainerNormal::ShowGiftPopup(int item) {
    if (item == 0) return;
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (gui && gui->collectionPopup)
        gui->collectionPopup->Show(
            {{.isMonster = false, .data0 = item, .data1 = 1, .bagAssetType = BagAssetType::Item}});
}

void NpcTrainerNormal::ShowTalkDialogue(Action onComplete) {
    Person()->ShowRandomDialog(std::move(onComplete), randomContents, this);
}

void NpcTrainerNormal::ShowGiftDialogue(Action onComplete) {
    Person()->ShowDoneTutDialog(std::move(onComplete), loseContents, this);
}

void NpcTrainerNormal::ShowReadyFightDialogue(Action onComplete) {
    Person()->ShowFightDialog(std::move(onComplete), fightContents, this);
}

void NpcTrainerNormal::ShowWinFightDialogue(Action onComplete) {
    Person()->ShowWinDialog(std::move(onComplete), winContents, this);
}

void NpcTrainerNormal::ShowLoseFightDialogue(Action onComplete) {
    Person()->ShowLoseDialog(std::move(onComplete), loseContents, this);
}

}  // namespace vx
