#pragma once

#include <map>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class EnemyController;
class NpcController;
class Sprite;

enum class NPCType { Dynamic, Static, MonsterFollow, MonsterNormal, TrainerFollow, TrainerNormal };

/// How a person looks.
struct NPCAsset {
    Asset<Sprite> icon;
    Template<EnemyController> character;

    void Describe(Fields& f);
};

/// The people by model id, and the template of each kind of NPC.
class NPCAssetSO : public DataAsset {
public:
    std::map<int, NPCAsset> dictionaryNPCAsset;
    std::map<NPCType, Template<NpcController>> dictionaryNPCController;

    void Describe(Fields& f) override;
};

}  // namespace vx
