/*
 * Dresses a tile of the ring with its colour and reward picture, and makes it bounce with a puff
 * of smoke. Load may run again on the same body, as it sets the picture, scale and start sign
 * anew. Jump first has the handler loosen the tile from the combined mesh, then moves `root`. Both
 * methods take shared things from the game handler and still do their remaining work without one.
 */
#include "minigames/diceboard/MonopolyBlock.h"

#include "core/data/AssetsSO.h"
#include "core/services/Util.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "minigames/diceboard/MonopolyGameHandler.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

namespace {

constexpr float ICON_SIZE = 300;
constexpr float LARGE_ICON = 1.5f;
// The bounce starts this far below the tile's resting place at local zero.
constexpr float BOUNCE_DEPTH = -0.75f;
constexpr float BOUNCE_SECONDS = 0.75f;
constexpr float SMOKE_SECONDS = 2;

}  // namespace

VX_REGISTER(MonopolyBlock);

void MonopolyBlock::Describe(Fields& f) {
    f.Require("root", root);
    f.Require("blockRender", blockRender);
    f.Require("icon", icon);
    f.Require("goTxt", goTxt);
    f.Require("jumpPoint", jumpPoint);
}

void MonopolyBlock::Load(int itemID, int quantity, int index) {
    // Block 0 shows the start sign in place of a picture. Its icon is still loaded below, but
    // stays hidden.
    icon->SetActive(index != 0);
    goTxt->SetActive(index == 0);
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) {
        // Grows the list only when it is empty, so that a second material from the template is
        // kept.
        if (blockRender->materials.empty()) blockRender->materials.resize(1);
        blockRender->materials[0] = game->GetMaterial(index);
    }
    icon->GetObject().SetLocalScale(1);
    const AssetsSO& assets = *AssetsSO::Instance();
    float scale = 1;
    switch (itemID) {
        case 100: icon->SetSprite(assets.GetFoodCurrencyAsset().icon); break;
        case 101: icon->SetSprite(assets.GetCoinCurrencyAsset().icon), scale = LARGE_ICON; break;
        case 102: icon->SetSprite(assets.GetDiamondCurrencyAsset().icon), scale = LARGE_ICON; break;
        case 103:
        case 104:
        case 105:
        case 106:
        case 107:
        case 108: {
            static constexpr int ITEMS[]{134, 135, 136, 70, 71, 72};
            // Reward 103 is entry 0, item 134, and reward 108 is entry 5, item 72.
            icon->SetSprite(RewardLook::OfItem(ITEMS[itemID - 103]).icon);
            break;
        }
        case 109:
        case 110:
        // Rewards 109 to 111 are equipment 0 to 2, so the difference is the number itself.
        case 111: icon->SetSprite(RewardLook::OfEquipment(itemID - 109).icon); break;
        // Other numbers are monsters, for which `quantity` is handed on as the second value of the
        // look.
        default: icon->SetSprite(RewardLook::OfMonster(itemID, quantity).icon), scale = LARGE_ICON; break;
    }
    icon->GetObject().SetLocalScale(scale);
    Util::SetSize(*icon, ICON_SIZE);
}

void MonopolyBlock::Jump() {
    const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance();
    // Has to come before the move: the combined mesh would go on showing the tile at rest while
    // its own renderer is off.
    if (game) game->LoosenTile(*this);
    // Ends a bounce still under way, which would otherwise pull at the same position as the new
    // one.
    Tweens::Kill(*root);
    root->SetLocalPosition(Vec3(0, BOUNCE_DEPTH, 0));
    // OutBack overshoots, so the tile rises a little above its place before it comes to rest.
    Tweens::LocalMove(*root, Vec3(0), BOUNCE_SECONDS).SetEase(Ease::OutBack);
    // The bounce is already running at this point; only the smoke depends on the handler and its
    // prefab.
    if (!game || !game->smokeEffectPrefab) return;
    Object& smoke = Pool::Spawn(game->smokeEffectPrefab, jumpPoint->Position(), NO_ROTATION);
    Pool::Despawn(smoke, SMOKE_SECONDS);
}

}  // namespace vx
