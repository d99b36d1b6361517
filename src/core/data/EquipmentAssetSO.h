#pragma once

#include <map>

#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Sprite;

enum class EquipmentType { Hat, Skin, Rod, Vehicle };
enum class EquipmentGender { Boy, Girl, Both };

struct EquipmentAsset {
    TextKey name;
    Asset<Sprite> icon;
    EquipmentType type = EquipmentType::Hat;
    EquipmentGender gender = EquipmentGender::Both;
    /// A skin's carries the player controller.
    Template<> prefab;

    void Describe(Fields& f);
};

/// Everything that can be worn, held or ridden, by id. Saves hold these ids, so none is ever dropped or renumbered.
class EquipmentAssetSO : public DataAsset {
public:
    std::map<int, EquipmentAsset> dictionaryEquipmentAsset;

    void Describe(Fields& f) override;
};

}  // namespace vx
