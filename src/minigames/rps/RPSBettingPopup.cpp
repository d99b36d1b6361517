/*
 * Shows one bet's stake and match length and, on confirmation, checks the balance before starting
 * the battle. Init has to run first: it copies the bet into _bet, and OnClick_Start later tests
 * that copy.
 */
#include "minigames/rps/RPSBettingPopup.h"

#include "base/Format.h"
#include "core/data/CurrencyAssetSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/rps/RPSScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(RPSBettingPopup);

void RPSBettingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("rpsScreen", rpsScreen);
    f.Require("imageBettingCurrency", imageBettingCurrency);
    f.Require("textBettingValue", textBettingValue);
    f.Require("textMatch", textMatch);
    f.Require("matchInfoData", matchInfoData);
    f.Require("notEnoughData", notEnoughData);
    f.Operation("OnClick_Start", this, &RPSBettingPopup::OnClick_Start);
    f.Operation("OnClick_Close", this, &RPSBettingPopup::OnClick_Close);
}

void RPSBettingPopup::Init(const RPSBettingDataConfig& bettingDataConfig) {
    _bet = bettingDataConfig;
    imageBettingCurrency->SetSprite(RPSScreen::CurrencyOf(bettingDataConfig.currencyBettingType).icon);
    textBettingValue->SetText(std::to_string(bettingDataConfig.currencyBettingValue));
    const int length = RPSScreen::MatchLength(bettingDataConfig.matchType);
    textMatch->SetFont(FontHandler::GetFontAsset(true));
    // The rounds to win are the smallest majority of an odd match length, by integer division: 1
    // gives 1, 3 gives (3 + 1) / 2 = 2 and 5 gives 3.
    textMatch->SetText(Format(matchInfoData->GetText(), (length + 1) / 2, length));
}

// Reads the balance at the click, not at Init, so a change made while the popup is open counts.
// The test is strict: a stake of 100 passes with a balance of 100 and is refused with 99.
void RPSBettingPopup::OnClick_Start() {
    // A stake that the balance does not cover starts nothing and counts for no quest.
    if (RPSScreen::Balance(_bet.currencyBettingType) < _bet.currencyBettingValue) {
        AudioManager::Instance()->PlaySoundAlert();
        return GuiManager::Instance()->ShowNotifyText(notEnoughData->GetText());
    }
    UserData().xmasEventData.winRPSCompleted = true;
    rpsScreen->StartRPSBattle();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void RPSBettingPopup::OnClick_Close() {
    Close();
    AudioManager::Instance()->PlaySoundBtnClose();
}

}  // namespace vx
