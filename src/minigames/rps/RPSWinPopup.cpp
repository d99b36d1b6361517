/*
 * Shows the player the gain of a won match. Init fills in the icon and text from the bet; the
 * payout itself is made by RPSScreen::OnWinBetting before the popup opens.
 */
#include "minigames/rps/RPSWinPopup.h"

#include "base/Format.h"
#include "core/data/CurrencyAssetSO.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/rps/RPSScreen.h"

namespace vx {

VX_REGISTER(RPSWinPopup);

void RPSWinPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("imageGainCurrency", imageGainCurrency);
    f.Require("textGainCurrency", textGainCurrency);
    f.Require("gainLocalizationData", gainLocalizationData);
    f.Operation("OnButtonClick_Continue", this, &RPSWinPopup::OnButtonClick_Continue);
}

void RPSWinPopup::Init(const RPSBettingDataConfig& rpsBettingDataConfig) {
    imageGainCurrency->SetSprite(RPSScreen::CurrencyOf(rpsBettingDataConfig.currencyBettingType).icon);
    textGainCurrency->SetFont(FontHandler::GetFontAsset(true));
    // Shows the stake, which is the net gain, and not the doubled payout: for a bet of 100, 200 is
    // paid back and the text says 100.
    textGainCurrency->SetText(Format(gainLocalizationData->GetText(), rpsBettingDataConfig.currencyBettingValue));
}

void RPSWinPopup::OnButtonClick_Continue() {
    Close();
    AudioManager::Instance()->PlaySoundBtnClick();
}

}  // namespace vx
