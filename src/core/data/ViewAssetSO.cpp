/*
 * Describes the preview textures and the gift boxes to Fields, and checks the number of boxes.
 */
#include "core/data/ViewAssetSO.h"

#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "world/objects/GiftBoxController.h"

namespace vx {

// The list must have exactly this many boxes, so a new kind fails Validate until this number is
// raised with it.
constexpr int BOX_KINDS = 3;

VX_REGISTER(ViewAssetSO);

void ViewAssetSO::Describe(Fields& f) {
    f.Require("characterViewRender", characterViewRender);
    f.Require("enemyViewRender", enemyViewRender);
    f.Add("giftBoxControllers", giftBoxControllers);
}

void ViewAssetSO::Validate() const {
    ExpectCount(giftBoxControllers, BOX_KINDS, "giftBoxControllers");
}

}  // namespace vx
