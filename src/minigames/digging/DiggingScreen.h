#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DigCostPopup;
class DiggingInputReciveUI;
class DiggingSiteDialog;
class DigReduceTimePopup;
class DigRewardPopup;

/// The dig field's own screen: the tap catcher, the two site dialogs, the three popups and the leave button.
class DiggingScreen : public Component {
public:
    Ref<DiggingInputReciveUI> diggingReciveUI;
    Ref<DiggingSiteDialog> diggingSiteDialog0;
    Ref<DiggingSiteDialog> diggingSiteDialog1;
    Ref<DigCostPopup> digCostPopup;
    Ref<DigReduceTimePopup> digReduceTimePopup;
    Ref<DigRewardPopup> digRewardPopup;

    void Describe(Fields& f) override;

    void Init();
    /// The two dialogs in turn, so that one can close while the other opens.
    DiggingSiteDialog& GetNextDialog();
    void ShowDigCostPopup(bool isAds, int cost, float minutes, Action onClick);
    void ShowDigReduceTimePopup(Action onClaim, bool claimInstantly);
    void ShowDigRewardPopup(int rewardID, int ammount, int bagAssetType);
    void OnClick_FinishDigging();

private:
    bool _nextDialog = false;
};

}  // namespace vx
