#pragma once

#include "core/data/RPSDataSO.h"
#include "engine/assets/Asset.h"
#include "ui/BasePopup.h"

namespace vx {

class Image;
class Label;
class LocalizationData;

/// Tells what a won match paid.
class RPSWinPopup : public BasePopup {
public:
    Ref<Image> imageGainCurrency;
    Ref<Label> textGainCurrency;
    /// {0} the stake.
    Asset<LocalizationData> gainLocalizationData;

    void Describe(Fields& f) override;

    void Init(const RPSBettingDataConfig& rpsBettingDataConfig);
    void OnButtonClick_Continue();
};

}  // namespace vx
