#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Material;

struct SkinColorAsset {
    Asset<Material> maleFace;
    Asset<Material> maleBody;
    Asset<Material> femaleFace;
    Asset<Material> femaleBody;

    void Describe(Fields& f);
};

/// One entry for each skin colour that the character creator offers.
class SkinColorAssetSO : public DataAsset {
public:
    std::vector<SkinColorAsset> skinColorAssets;

    void Describe(Fields& f) override;
};

}  // namespace vx
