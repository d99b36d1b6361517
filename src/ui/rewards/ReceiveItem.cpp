/*
 * Looks up the name and icon of a received reward and announces it with a sound, an effect at the
 * player and a pooled entry that flies out. The public calls differ only in the lookup and meet in
 * Show.
 */
#include "ui/rewards/ReceiveItem.h"

#include "battle/creature/EffectManager.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "ui/rewards/ReceiveItemPool.h"
#include "ui/rewards/RewardLook.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float ICON_SIZE = 90;

VX_REGISTER(ReceiveItem);

void ReceiveItem::Describe(Fields& f) {
    f.Require("flyOut", flyOut);
}

void ReceiveItem::Receive(int id) {
    Show(id, RewardLook::OfItem(id));
}

void ReceiveItem::ReciveEquipment(int id) {
    Show(id, RewardLook::OfEquipment(id));
}

void ReceiveItem::ReceiveMonster(int id, int level) {
    Show(id, RewardLook::OfMonster(id, level));
}

void ReceiveItem::Show(int id, const RewardLook& look) {
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().receiveItem);
    // Without a player the effect is left out, but the sound and the entry still come.
    if (const auto player = GameplaySceneManager::Instance()->player) {
        EffectManager::Instance()->SpawnCollectEffect(player->Position());
    }
    // The entry's OnEnable starts the flight without reading the name or icon, so they can be
    // filled in after the spawn.
    ReceiveItemPool& shown = Pool::Spawn(flyOut, &GetObject());
    shown.itemID = id;
    shown.itemName->SetText(look.name);
    look.ShowIcon(*shown.itemIcon, ICON_SIZE);
}

}  // namespace vx
