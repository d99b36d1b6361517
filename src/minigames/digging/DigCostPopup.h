#pragma once

#include "engine/assets/Asset.h"
#include "ui/BasePopup.h"

namespace vx {

class Label;
class LocalizationData;

/// Asks whether to dig the selected site: how long the dig takes, and its price, or an ad for a player short of coins.
class DigCostPopup : public BasePopup {
public:
    Ref<Label> textTime;
    Ref<Label> textPrice;
    Ref<Label> textAds;
    /// {0} hours, {1} minutes and {2} seconds.
    Asset<LocalizationData> excavateInLocalization;
    Asset<LocalizationData> watchAdsLocalization;

    void Describe(Fields& f) override;

    void Init(bool isAds, int cost, float minutes, Action onClick);
    void OnButtonClick_Dig();
    void OnButtonClick_Close();

private:
    Action _onClickDigButton;
    bool _isAds = false;
};

}  // namespace vx
