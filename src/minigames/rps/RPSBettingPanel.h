#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/RecyclingList.h"
#include "engine/scene/Component.h"

namespace vx {

class RPSDataSO;
class RPSScreen;

/// The bets on offer, one cell each, in the table's order.
class RPSBettingPanel : public Component, public ListSource {
public:
    Ref<RPSScreen> rpsScreen;
    Ref<RecyclingList> bettingScrollView;

    void Describe(Fields& f) override;

    /// Only refreshes the cells when it already shows that table.
    void Init(const Asset<RPSDataSO>& rpsDataSO);
    void Refresh();
    void OnClick_Back();

    int GetItemCount() override;
    void SetCell(Object& cell, int index) override;
    void RefreshCell(Object& cell) override;

private:
    Asset<RPSDataSO> _rpsDataSO;
};

}  // namespace vx
