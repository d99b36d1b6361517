#pragma once

#include <map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class MonsterController;
class Sprite;

/// How a species looks. Both lists have an entry for each evolution stage.
struct MonsterAsset {
    std::string name;
    std::vector<Asset<Sprite>> icons;
    std::vector<Template<MonsterController>> monsters;

    void Describe(Fields& f);
};

/// Every species, by id. It is baked from content/species/.
class MonsterAssetSO : public DataAsset {
public:
    std::map<int, MonsterAsset> dictionaryMonsterAsset;

    void Describe(Fields& f) override;
};

}  // namespace vx
