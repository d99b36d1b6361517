/*
 * Takes a mover from the pool for each handful and sends it to the coin or the food counter. No
 * mover is remembered here, as each one returns itself to the pool, so several can fly at once.
 */
#include "ui/rewards/CollectionGUI.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/rewards/CollectionMover.h"

namespace vx {

VX_REGISTER(CollectionGUI);

void CollectionGUI::Describe(Fields& f) {
    f.Require("coinTarget", coinTarget);
    f.Require("foodTarget", foodTarget);
    f.Require("coinSprite", coinSprite);
    f.Require("foodSprite", foodSprite);
    f.Require("mover", mover);
}

void CollectionGUI::ShowCoin(Vec2 from, int coinNumber) {
    Pool::Spawn(mover, &GetObject()).Show(coinSprite, from, *coinTarget, coinNumber);
}

void CollectionGUI::ShowFood(Vec2 from, int foodNumber) {
    Pool::Spawn(mover, &GetObject()).Show(foodSprite, from, *foodTarget, foodNumber);
}

}  // namespace vx
