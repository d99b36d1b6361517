/*
 * Handles a character that talks on the spot and may keep a shop. Contact shows the talk button,
 * and a shopkeeper also begins at once through OnTrigger, which starts the talk, shows a random
 * line and chains the rest in callbacks. When the line ends both sides are released, and then the
 * talk completes directly or by way of the shop screen.
 */
#include "world/npc/NpcStatic.h"

#include "base/Log.h"
#include "core/data/DatasSO.h"
#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/data/ShopDatasSO.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "shop/screens/ShopScreen.h"
#include "ui/host/GuiManager.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"

namespace vx {

VX_REGISTER(NpcStatic);

void NpcStatic::Init(const NPCDataConfig& record) {
    // SetNameIcon reads this for the colour, so it is in place before the base class sets the
    // character up.
    miniGame = record.miniGame;
    NpcController::Init(record);
    TakeSphereTrigger(record, record.beginRadius);
    miniGameKey = record.miniGameKey;
    randomContents = record.dialogue_1_Contents;
    moveState = MoveState::Path;
}

void NpcStatic::SpawnCharacterController() {
    SpawnPerson();
    SetNameIcon();
    if (monsterID >= 0) SpawnCompanion(monsterID, 1);
}

void NpcStatic::SetNameIcon() {
    EnemyController* body = Person();
    if (!body) return;
    const auto& plates = NamePlates();
    body->SetName(data.ShownName(),
                  miniGame == NPCMiniGame::Shop ? plates.colorNameNpcShop : plates.colorNameNpcNormal);
}

void NpcStatic::OnUpdate() {
    NpcController::OnUpdate();
    if (!std::exchange(_hasTurned, true)) CharacterToOrigin();
    MoveTriggerToCharacter(trigger.Get());
}

void NpcStatic::OnPlayerEnter(PlayerController& /*contact*/, Collider& collider) {
    if (!CanInteract()) return;
    ShowTalkButton(collider);
    if (miniGame == NPCMiniGame::Shop) OnTrigger(collider);
}

void NpcStatic::OnPlayerExit(PlayerController& contact) {
    if (player == &contact) player = {};
    // The button goes whoever leaves, while player is dropped only for the one held.
    HideTalkButton();
}

void NpcStatic::OnTrigger(Collider& collider) {
    PlayerController* contact = PlayerOf(collider);
    if (!contact || !character) return;
    BeginTalk(*contact);
    VibrationExtension::VibNotifyTalk();
    ShowTalkDialogue(Guard([this] {
        // Releasing comes first, so the player is already free when the shop screen is asked for.
        ResetCharacterAndPlayer();
        if (miniGame != NPCMiniGame::Shop) return OnCompleteTalkToNPC();
        GuiManager::Instance()->ShowShopScreen(Guard([this] {
            // The screen is filled from its own callback. An unknown key is only logged, and the
            // talk completes all the same.
            if (const ShopItemDataSO* shop = FindShop(miniGameKey)) {
                GuiManager::Instance()->shopScreen->InitShop(*shop);
            } else {
                Log::Warning("there is no shop {} for NPC {}", miniGameKey, id);
            }
            OnCompleteTalkToNPC();
        }));
    }));
}

// Null stands for three cases alike: no shop asset, no entry for the key, or an entry that is
// empty. The caller gets a pointer into the assets' data and must not delete it.
const ShopItemDataSO* NpcStatic::FindShop(int key) {
    const Asset<ShopDatasSO>& shops = DatasSO::Instance()->shopDatasSO;
    if (!shops) return nullptr;
    const auto shop = shops->dictionaryShopItemDataSO.find(key);
    return shop == shops->dictionaryShopItemDataSO.end() || !shop->second ? nullptr : shop->second.Get();
}

void NpcStatic::ShowTalkDialogue(Action onComplete) {
    Person()->ShowRandomDialog(std::move(onComplete), randomContents, this);
}

void NpcStatic::ResetCharacterAndPlayer() {
    EndInteractive();
    CharacterToOrigin();
    Free(character.Get());
    Free(player.Get());
}

}  // namespace vx
