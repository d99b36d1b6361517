#pragma once

#include "core/data/RPSDataSO.h"
#include "engine/assets/Asset.h"
#include "engine/routine/Routine.h"
#include "ui/BaseScreen.h"

namespace vx {

struct CurrencyAsset;
class RPSBattlePanel;
class RPSBettingPanel;
class RPSBettingPopup;
class RPSLosePopup;
class RPSWinPopup;
struct RPSAreaDataRuntime;

/// Rock-paper-scissors for a stake: the list of bets, their confirmation, the duel, and twice the stake for a win.
class RPSScreen : public BaseScreen {
public:
    Ref<RPSBattlePanel> rpsBattlePanel;
    Ref<RPSBettingPanel> rpsBettingPanel;
    Ref<RPSBettingPopup> rpsBettingPopup;
    Ref<RPSWinPopup> rpsWinPopup;
    Ref<RPSLosePopup> rpsLosePopup;

    void Describe(Fields& f) override;

    using BaseScreen::Init;
    void Init(const Asset<RPSDataSO>& rpsDataSO, RPSAreaDataRuntime& rPSAreaDataRuntime);
    void OpenBettingPanel();
    void RefreshBettingPanel();
    void ShowBettingPanel(const RPSBettingDataConfig& rpsBettingDataConfig);
    /// Refuses a stake above the balance, and then spends nothing.
    void StartRPSBattle();
    void OnWinBetting();
    void OnLoseBetting();

    const RPSBettingDataConfig& CurrentBet() const { return _currentRPSBettingDataConfig; }

    /// What a bet's currency looks like and how much of it the player has.
    static const CurrencyAsset& CurrencyOf(RPSCurrencyBettingType type);
    static int Balance(RPSCurrencyBettingType type);
    static void AddCurrency(RPSCurrencyBettingType type, int amount, std::string_view placement);
    /// 1, 3 or 5.
    static int MatchLength(RPSMatchType type);

private:
    RPSBettingDataConfig _currentRPSBettingDataConfig;
    RPSAreaDataRuntime* _rpsAreaDataRuntime = nullptr;
    /// The short wait before the first deal, which closing the duel cancels.
    RoutineHandle _startMatch;
};

}  // namespace vx
