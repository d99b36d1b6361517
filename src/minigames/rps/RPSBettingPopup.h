#pragma once

#include "core/data/RPSDataSO.h"
#include "engine/assets/Asset.h"
#include "ui/BasePopup.h"

namespace vx {

class Image;
class Label;
class LocalizationData;
class RPSScreen;

/// Asks before the stake is spent.
class RPSBettingPopup : public BasePopup {
public:
    Ref<RPSScreen> rpsScreen;
    Ref<Image> imageBettingCurrency;
    Ref<Label> textBettingValue;
    Ref<Label> textMatch;
    /// {0} the rounds to win, {1} the match length.
    Asset<LocalizationData> matchInfoData;
    /// Said when the stake is above the balance.
    Asset<LocalizationData> notEnoughData;

    void Describe(Fields& f) override;

    void Init(const RPSBettingDataConfig& bettingDataConfig);
    void OnClick_Start();
    void OnClick_Close();

private:
    RPSBettingDataConfig _bet;
};

}  // namespace vx
