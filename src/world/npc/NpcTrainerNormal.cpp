/*
 * Runs a trainer who waits for the player to come within its sphere. OnPlayerEnter offers the talk
 * button if the fight is over, talks at once if the trainer can't fight, and otherwise warns for a
 * second and challenges. AfterBattle shows the lines for either outcome; on a victory of the
 * player it also marks the fight and passes the gift through HandOverGift and ShowGiftPopup. The
 * gift is put in the bag once, either with the fight or after the lines, depending on whether
 * there is a saved state.
 */
#include "world/npc/NpcTrainerNormal.h"

#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioAssetSO.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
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

// GiftType::Bike also ends at 0, because HandOverGift treats it as equipment and not as an item.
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
    NpcTrainer::Init(record);
    TakeSphereTrigger(record, record.beginRadius);
    PlaceOnCurrentPoint();
    moveState = MoveState::Path;
}

void NpcTrainerNormal::SetNameIcon() {
    EnemyController* body = Person();
    if (!body) return;
    const auto& plates = NamePlates();
    // Being fought or unable to fight outranks the gift: the gift colour shows only while the gift
    // can still be won.
    if (FIGHTED() || !CanFight()) return body->SetName(data.ShownName(), plates.colorNameNpcNormal);
    body->SetName(data.ShownName(), giftType != GiftType::None ? plates.colorNameNpcGift : plates.colorNameNpcDanger);
}

void NpcTrainerNormal::OnUpdate() {
    NpcController::OnUpdate();
    // The exchange returns the old value, so the turn happens on the first update only.
    if (!std::exchange(_hasTurned, true)) CharacterToOrigin();
    MoveTriggerToCharacter(trigger.Get());
}

void NpcTrainerNormal::OnPlayerEnter(PlayerController& contact, Collider& collider) {
    if (!character) return;
    // Set ahead of the early returns, so that OnPlayerExit recognises this player after a mere
    // offer to talk as well.
    player = contact;
    if (FIGHTED()) return ShowTalkButton(collider);
    if (WaitIfPlacedInside(contact)) return;
    BeginTalk(contact);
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
    // The second leaves time to see the sign, which is taken down before the fight lines begin.
    ScheduleWhileHeld(NOTICE_SECONDS, [this] {
        Person()->HideWarningSign();
        ChallengeToBattle();
    });
}

void NpcTrainerNormal::OnTrigger(Collider& collider) {
    // The same conditions as in the base method, so nothing vibrates when no talk will start.
    if (PlayerOf(collider) && character) VibrationExtension::VibNotifyTalk();
    NpcTrainer::OnTrigger(collider);
}

// Differs from the base ending by the turn back, as the trainer may have been left facing the
// player.
void NpcTrainerNormal::EndTalk() {
    Free(player.Get());
    Free(character.Get());
    CharacterToOrigin();
    EndInteractive();
}

// Leaving frees the player as well, but only when it is the one this trainer holds.
void NpcTrainerNormal::OnPlayerExit(PlayerController& contact) {
    if (player == &contact) {
        Free(player.Get());
        player = {};
    }
    HideTalkButton();
}

void NpcTrainerNormal::AfterBattle(bool isWin) {
    NpcTrainer::AfterBattle(isWin);
    WaitForPlayerToLeave(isWin);
    // Turned back and freed for both outcomes, before the lines; the player stays held until they
    // are over.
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
    // Fought and gift go into the save together, so that quitting during the lines loses neither. Without a saved
    // state there is nothing to keep together, and the gift comes after the lines.
    SetFIGHTED(true);
    const bool withTheFight = HasSavedState();
    // The 0 here means nothing handed over yet, not an empty gift; withTheFight tells the two
    // apart in the callback.
    const int item = withTheFight ? HandOverGift() : 0;
    ShowGiftDialogue(Guard([this, item, withTheFight] {
        Free(player.Get());
        // For Egg_Normal_Fire with a saved state, 146 is already in the bag and is only shown
        // here. Without one, HandOverGift adds it now and returns 146 for the popup.
        ShowGiftPopup(withTheFight ? item : HandOverGift());
        EndInteractive();
        OnLoseFight();
    }));
}

// A bike is lent for one day and returns 0, so it reaches the player without a popup. A type
// without an item returns 0 too and adds nothing.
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

void NpcTrainerNormal::ShowGiftDialogue(Action onComplete) {
    // The lines are the same loseContents that the base uses, shown through another kind of
    // dialogue.
    Person()->ShowDoneTutDialog(std::move(onComplete), loseContents, this);
}

}  // namespace vx
