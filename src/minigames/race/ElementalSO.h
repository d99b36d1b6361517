#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Sprite;

/// A race element. It is the race's own, apart from the battle's elements, and beats those it lists.
class ElementalSO : public DataAsset {
public:
    Asset<Sprite> elementalSprite;
    std::vector<Asset<ElementalSO>> defeatElementList;

    void Describe(Fields& f) override;

    /// By identity. No element defeats "no element", nor is defeated by it.
    bool IsDefeatElement(const ElementalSO* other) const;
};

}  // namespace vx
