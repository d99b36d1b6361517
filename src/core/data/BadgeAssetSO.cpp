/*
 * Registers the badge list and describes both it and its entries, each entry pairing a name with
 * an icon and a prefab.
 */
#include "core/data/BadgeAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "world/objects/Badges.h"

namespace vx {

VX_REGISTER(BadgeAssetSO);

void BadgesAsset::Describe(Fields& f) {
    f.Require("name", name);
    f.Add("icon", icon);
    f.Add("prefab", prefab);
}

void BadgeAssetSO::Describe(Fields& f) {
    f.Add("badgesAssets", badgesAssets);
}

}  // namespace vx
