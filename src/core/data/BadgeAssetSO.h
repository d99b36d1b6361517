#pragma once

#include <vector>

#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Badges;
class Sprite;

struct BadgesAsset {
    TextKey name;
    Asset<Sprite> icon;
    Template<Badges> prefab;

    void Describe(Fields& f);
};

/// The badges. A badge's id is its place in the list and is saved, so only ever append.
class BadgeAssetSO : public DataAsset {
public:
    std::vector<BadgesAsset> badgesAssets;

    void Describe(Fields& f) override;
};

}  // namespace vx
