#pragma once

#include "core/data/RPSDataSO.h"
#include "engine/assets/Asset.h"
#include "ui/BasePopup.h"

namespace vx {

class Image;
class Label;
class LocalizationData;

/// Tells what a lost match cost.
class RPSLosePopup : public BasePopup {
public:
    Ref<Image> imageLoseCurrency;
    Ref<Label> textLoseCurrency;
    /// {0} the stake.
    Asset<LocalizationData> loseLocalizationData;

    void Describe(Fields& f) override;

    void Init(const RPSBettingDataConfig& rpsBettingDataConfig);
    void OnButtonClick_Continue();
};

}  // namespace vx
