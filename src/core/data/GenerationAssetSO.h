#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Sprite;

/// The look of a creature's card.
struct GenerationAsset {
    Asset<Sprite> icon;
    Asset<Sprite> frame;
    Asset<Sprite> pickUp_Frame;
    Asset<Sprite> pickUp_Plate;

    void Describe(Fields& f);
};

/// One card look for each element.
class GenerationAssetSO : public DataAsset {
public:
    std::vector<GenerationAsset> genAssets;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
