/*
 * Draws one bet as a list cell and passes it to the screen when pressed. Init keeps a copy of the
 * bet and a reference to the screen, so Refresh can redraw later without being given either again.
 * Init must come before a press, since _rpsScreen is unset until then.
 */
#include "minigames/rps/RPSBettingSelectionUI.h"

#include "core/data/CurrencyAssetSO.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/rps/RPSScreen.h"

namespace vx {

VX_REGISTER(RPSBettingSelectionUI);

void RPSBettingSelectionUI::Describe(Fields& f) {
    f.Require("spriteBGBO1", spriteBGBO1);
    f.Require("spriteBGBO3", spriteBGBO3);
    f.Require("spriteBGBO5", spriteBGBO5);
    f.Require("imageBtnBetting", imageBtnBetting);
    f.Require("imageBettingCurrency", imageBettingCurrency);
    f.Require("textBettingValue", textBettingValue);
    f.Require("textMatch", textMatch);
    f.Require("notEnoughCurrencyValue", notEnoughCurrencyValue);
    f.Operation("OnClick_Betting", this, &RPSBettingSelectionUI::OnClick_Betting);
}

void RPSBettingSelectionUI::Init(const RPSBettingDataConfig& rpsBettingDataConfig, RPSScreen& rpsScreen) {
    _rpsBettingDataConfig = rpsBettingDataConfig;
    _rpsScreen = &rpsScreen;
    Refresh();
}

void RPSBettingSelectionUI::Refresh() {
    const RPSBettingDataConfig& bet = _rpsBettingDataConfig;
    imageBettingCurrency->SetSprite(RPSScreen::CurrencyOf(bet.currencyBettingType).icon);
    // This marker depends on the balance as well as the bet, so the cell needs a Refresh after the
    // balance changes. A stake of 50 shows it at a balance of 49 and hides it at 50.
    notEnoughCurrencyValue->SetActive(RPSScreen::Balance(bet.currencyBettingType) < bet.currencyBettingValue);
    textBettingValue->SetText(std::to_string(bet.currencyBettingValue));
    switch (bet.matchType) {
        case RPSMatchType::BO1:
            textMatch->SetText("<color=orange>1</color> Match");
            imageBtnBetting->SetSprite(spriteBGBO1);
            break;
        case RPSMatchType::BO3:
            textMatch->SetText("<color=orange>3</color> Match");
            imageBtnBetting->SetSprite(spriteBGBO3);
            break;
        case RPSMatchType::BO5:
            textMatch->SetText("<color=orange>5</color> Match");
            imageBtnBetting->SetSprite(spriteBGBO5);
            break;
    }
}

// The bet goes to the screen even while the marker for a short balance is showing; no balance is
// tested here.
void RPSBettingSelectionUI::OnClick_Betting() {
    _rpsScreen->ShowBettingPanel(_rpsBettingDataConfig);
}

}  // namespace vx
