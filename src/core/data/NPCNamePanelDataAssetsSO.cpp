/*
 * Describes the name plates' colours and icons to Fields, all through Require. The two sets do not
 * pair up: normal and main quest have a colour but no icon, and boss danger has an icon but no
 * colour of its own.
 */
#include "core/data/NPCNamePanelDataAssetsSO.h"

#include "engine/fields/Fields.h"
#include "engine/text/SpriteSet.h"

namespace vx {

VX_REGISTER(NPCNamePanelDataAssetsSO);

void NPCNamePanelDataAssetsSO::Describe(Fields& f) {
    f.Require("colorNameNpcNormal", colorNameNpcNormal);
    f.Require("colorNameNpcGift", colorNameNpcGift);
    f.Require("colorNameNpcDanger", colorNameNpcDanger);
    f.Require("colorNameNpcMinigame", colorNameNpcMinigame);
    f.Require("colorNameNpcShop", colorNameNpcShop);
    f.Require("colorNameNpcBlock", colorNameNpcBlock);
    f.Require("colorNameNpcMainQuest", colorNameNpcMainQuest);
    f.Require("iconNpcGift", iconNpcGift);
    f.Require("iconNpcDanger", iconNpcDanger);
    f.Require("iconNpcBossDanger", iconNpcBossDanger);
    f.Require("iconNpcMinigame", iconNpcMinigame);
    f.Require("iconNpcShop", iconNpcShop);
    f.Require("iconNpcBlock", iconNpcBlock);
}

}  // namespace vx
