/*
 * Declares a data asset that maps each name to a portrait sprite, with Sprite only forward
 * declared here.
 */
#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Sprite;

/// Portraits by name.
class AvatarAssetSO : public DataAsset {
public:
    std::map<std::string, Asset<Sprite>> avatarDictionary;

    void Describe(Fields& f) override;
};

}  // namespace vx
