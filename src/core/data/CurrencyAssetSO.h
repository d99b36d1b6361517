#pragma once

#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Sprite;
class SpriteSet;

struct CurrencyAsset {
    TextKey name;
    Asset<Sprite> icon;
    /// Its icon as sprite 0, for use inside a label's text.
    Asset<SpriteSet> tmp_iconAsset;
    Template<> prefab;

    void Describe(Fields& f);
};

/// How the three currencies look.
class CurrencyAssetSO : public DataAsset {
public:
    CurrencyAsset foodCurrency;
    CurrencyAsset coinCurrency;
    CurrencyAsset diamondCurrency;

    void Describe(Fields& f) override;
};

}  // namespace vx
