#pragma once

#include "core/data/RPSDataSO.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class RPSScreen;
class Sprite;

/// One bet of the list: its stake, its match length and whether the player can cover it.
class RPSBettingSelectionUI : public Component {
public:
    /// The button's look by match length.
    Asset<Sprite> spriteBGBO1;
    Asset<Sprite> spriteBGBO3;
    Asset<Sprite> spriteBGBO5;
    Ref<Image> imageBtnBetting;
    Ref<Image> imageBettingCurrency;
    Ref<Label> textBettingValue;
    Ref<Label> textMatch;
    Ref<Object> notEnoughCurrencyValue;

    void Describe(Fields& f) override;

    void Init(const RPSBettingDataConfig& rpsBettingDataConfig, RPSScreen& rpsScreen);
    void Refresh();
    void OnClick_Betting();

private:
    RPSBettingDataConfig _rpsBettingDataConfig;
    Ref<RPSScreen> _rpsScreen;
};

}  // namespace vx
