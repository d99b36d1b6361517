#pragma once

#include <map>

#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Sprite;

enum class ItemType { Ticket, Ball, Artifact, Box, Others, Egg, EggFragment, Potion };

/// The item ids that code names.
namespace ItemID {
/// The first of the three balls.
inline constexpr int Ball_0 = 70;
}  // namespace ItemID

struct ItemAsset {
    ItemType type = ItemType::Ticket;
    TextKey name;
    Asset<Sprite> icon;
    Template<> prefab;

    void Describe(Fields& f);
};

/// Every item, by id. Saves hold these ids, so none is ever dropped or renumbered.
class ItemAssetSO : public DataAsset {
public:
    std::map<int, ItemAsset> dictionaryItemAsset;

    void Describe(Fields& f) override;
};

}  // namespace vx
