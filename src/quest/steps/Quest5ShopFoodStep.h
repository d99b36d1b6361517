#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The shop: a word outside, the keeper's free food, then a free box from the purchase shop. Each stage is saved at
/// the tap and shown once the player is home again. Bind the first talk to OnCompleteTalk1, the keeper's to
/// OnCompleteTalk2 and the box stage's start to OnShowTutShopIAPScreen.
class Quest5ShopFoodStep : public StoryQuestStep {
public:
    void Describe(Fields& f) override;
    void Validate() const override;

    void OnCompleteTalk1();
    void OnCompleteTalk2();
    void OnShowTutShopIAPScreen();
    void OnOpenBuyShop();
    void OnCompleteBuyShop();
    void OnCloseBuyShop();
    void OnOpenShopIAPScreen();
    void OnOpenShopIAPTab();
    void OnOpenShopIAPBox();
    void OnCloseShopIAPTab();

private:
    Routine IEOpenBuyShop();
};

}  // namespace vx
