/*
 * Holds the colours and icon references of the name plates as one flat data asset, with a member
 * for each case.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"

namespace vx {

class SpriteSet;

/// The colours and inline icons of the name plates above NPCs.
class NPCNamePanelDataAssetsSO : public DataAsset {
public:
    Color colorNameNpcNormal;
    Color colorNameNpcGift;
    Color colorNameNpcDanger;
    Color colorNameNpcMinigame;
    Color colorNameNpcShop;
    Color colorNameNpcBlock;
    Color colorNameNpcMainQuest;
    Asset<SpriteSet> iconNpcGift;
    Asset<SpriteSet> iconNpcDanger;
    Asset<SpriteSet> iconNpcBossDanger;
    Asset<SpriteSet> iconNpcMinigame;
    Asset<SpriteSet> iconNpcShop;
    Asset<SpriteSet> iconNpcBlock;

    // A member added above takes part only once the definition of Describe names it too.
    void Describe(Fields& f) override;
};

}  // namespace vx
