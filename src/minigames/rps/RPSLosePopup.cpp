/*
 * Shows the player the stake of a lost match. Init fills in the icon and text from the bet; it
 * moves no money, because RPSScreen::StartRPSBattle already took the stake.
 */
#include "minigames/rps/RPSLosePopup.h"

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

VX_REGISTER(RPSLosePopup);

void RPSLosePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("imageLoseCurrency", imageLoseCurrency);
    f.Require("textLoseCurrency", textLoseCurrency);
    f.Require("loseLocalizationData", loseLocalizationData);
    f.Operation("OnButtonClick_Continue", this, &RPSLosePopup::OnButtonClick_Continue);
}

// Goes before Show, as in RPSScreen::OnLoseBetting, so that the popup never appears with an
// earlier bet. With a stake of 50, {0} in the localized text becomes 50.
void RPSLosePopup::Init(const RPSBettingDataConfig& rpsBettingDataConfig) {
    imageLoseCurrency->SetSprite(RPSScreen::CurrencyOf(rpsBettingDataConfig.currencyBettingType).icon);
    textLoseCurrency->SetFont(FontHandler::GetFontAsset(true));
    textLoseCurrency->SetText(Format(loseLocalizationData->GetText(), rpsBettingDataConfig.currencyBettingValue));
}

void RPSLosePopup::OnButtonClick_Continue() {
    Close();
    AudioManager::Instance()->PlaySoundBtnClick();
}

}  // namespace vx
