/*
 * Registers the portrait asset and exposes its map under one key to the field system.
 */
#include "core/data/AvatarAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AvatarAssetSO);

void AvatarAssetSO::Describe(Fields& f) {
    f.Add("avatarDictionary", avatarDictionary);
}

}  // namespace vx
