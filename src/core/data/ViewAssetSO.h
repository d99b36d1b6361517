#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class GiftBoxController;
class Texture;

/// What the preview stages draw into, and the boxes that are opened on them.
class ViewAssetSO : public DataAsset {
public:
    Asset<Texture> characterViewRender;
    Asset<Texture> enemyViewRender;
    /// Common, rare and legend.
    std::vector<Template<GiftBoxController>> giftBoxControllers;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
