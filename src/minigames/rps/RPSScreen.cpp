/*
 * Runs a bet from choice to result. ShowBettingPanel stores the chosen bet and asks for
 * confirmation, StartRPSBattle takes the stake and opens the duel, and OnWinBetting or
 * OnLoseBetting returns to the list and shows the matching popup. The stored bet links these
 * steps: stake, match length, payout and popups are all read from it. Init has to come first,
 * since it supplies the area data that the duel and a win use.
 */
#include "minigames/rps/RPSScreen.h"

#include "core/data/AssetsSO.h"
#include "core/data/CurrencyAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "minigames/rps/RPSBattlePanel.h"
#include "minigames/rps/RPSBettingPanel.h"
#include "minigames/rps/RPSBettingPopup.h"
#include "minigames/rps/RPSLosePopup.h"
#include "minigames/rps/RPSWinPopup.h"

namespace vx {

namespace {

constexpr float START_DELAY_SECONDS = 0.1f;
constexpr std::string_view PAYOUT_TAG = "Keo_Bua_Bao";

// The panel is a by-value parameter, so the coroutine frame keeps its own copy across the wait.
Routine StartLater(Ref<RPSBattlePanel> panel) {
    co_await RealSeconds(START_DELAY_SECONDS);
    panel->StartMatch();
}

}  // namespace

VX_REGISTER(RPSScreen);

void RPSScreen::Describe(Fields& f) {
    f.Require("rpsBattlePanel", rpsBattlePanel);
    f.Require("rpsBettingPanel", rpsBettingPanel);
    f.Require("rpsBettingPopup", rpsBettingPopup);
    f.Require("rpsWinPopup", rpsWinPopup);
    f.Require("rpsLosePopup", rpsLosePopup);
}

const CurrencyAsset& RPSScreen::CurrencyOf(RPSCurrencyBettingType type) {
    const AssetsSO& assets = *AssetsSO::Instance();
    switch (type) {
        case RPSCurrencyBettingType::Foods: return assets.GetFoodCurrencyAsset();
        case RPSCurrencyBettingType::Coins: return assets.GetCoinCurrencyAsset();
        case RPSCurrencyBettingType::Diamonds: return assets.GetDiamondCurrencyAsset();
    }
    // Reached only by a value outside the enumerators. Such a type looks like coins here, but
    // Balance gives 0 for it and AddCurrency does nothing.
    return assets.GetCoinCurrencyAsset();
}

int RPSScreen::Balance(RPSCurrencyBettingType type) {
    switch (type) {
        case RPSCurrencyBettingType::Foods: return UserData().Food();
        case RPSCurrencyBettingType::Coins: return UserData().Coin();
        case RPSCurrencyBettingType::Diamonds: return UserData().Diamond();
    }
    return 0;
}

void RPSScreen::AddCurrency(RPSCurrencyBettingType type, int amount, std::string_view placement) {
    switch (type) {
        case RPSCurrencyBettingType::Foods: return UserData().AddFood(amount, placement);
        case RPSCurrencyBettingType::Coins: return UserData().AddCoin(amount, placement);
        case RPSCurrencyBettingType::Diamonds: return UserData().AddDiamond(amount, placement);
    }
}

int RPSScreen::MatchLength(RPSMatchType type) {
    switch (type) {
        case RPSMatchType::BO1: return 1;
        case RPSMatchType::BO3: return 3;
        case RPSMatchType::BO5: return 5;
    }
    return 1;
}

void RPSScreen::Init(const Asset<RPSDataSO>& rpsDataSO, RPSAreaDataRuntime& rPSAreaDataRuntime) {
    // Kept as a plain pointer, not owned: the area data must outlive its use by this screen.
    _rpsAreaDataRuntime = &rPSAreaDataRuntime;
    rpsBettingPanel->Init(rpsDataSO);
    OpenBettingPanel();
}

void RPSScreen::OpenBettingPanel() {
    // Without this a pending StartLater could start a match on the panel that is hidden below.
    _startMatch.Stop();
    rpsBettingPanel->SetActive(true);
    rpsBattlePanel->GetObject().SetActive(false);
}

void RPSScreen::RefreshBettingPanel() {
    rpsBettingPanel->Refresh();
}

void RPSScreen::ShowBettingPanel(const RPSBettingDataConfig& rpsBettingDataConfig) {
    // A copy, so the bet stays the same until the result even if the caller's config changes.
    _currentRPSBettingDataConfig = rpsBettingDataConfig;
    rpsBettingPopup->Init(rpsBettingDataConfig);
    rpsBettingPopup->Show();
}

void RPSScreen::StartRPSBattle() {
    const RPSBettingDataConfig& bet = _currentRPSBettingDataConfig;
    // A balance equal to the stake is enough: 100 pays for a bet of 100, 99 does not. A refusal
    // leaves the confirmation popup open.
    if (Balance(bet.currencyBettingType) < bet.currencyBettingValue) return;
    rpsBettingPopup->Close();
    AddCurrency(bet.currencyBettingType, -bet.currencyBettingValue, "");
    rpsBattlePanel->GetObject().SetActive(true);
    rpsBattlePanel->InitMatch(MatchLength(bet.matchType), *_rpsAreaDataRuntime);
    _startMatch.Stop();
    _startMatch = StartRoutine(StartLater(rpsBattlePanel));
    rpsBettingPanel->SetActive(false);
}

void RPSScreen::OnWinBetting() {
    const RPSBettingDataConfig& bet = _currentRPSBettingDataConfig;
    _rpsAreaDataRuntime->firstTimeInDay = false;
    // The stake left the balance at the start, so doubling it gives a net gain of one stake: with
    // 500 and a bet of 100, the balance goes to 400 and then 600.
    AddCurrency(bet.currencyBettingType, bet.currencyBettingValue * 2, PAYOUT_TAG);
    OpenBettingPanel();
    rpsWinPopup->Init(bet);
    rpsWinPopup->Show();
    RefreshBettingPanel();
}

void RPSScreen::OnLoseBetting() {
    OpenBettingPanel();
    rpsLosePopup->Init(_currentRPSBettingDataConfig);
    rpsLosePopup->Show();
    RefreshBettingPanel();
}

}  // namespace vx
