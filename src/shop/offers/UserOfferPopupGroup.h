#pragma once

#include <vector>

#include "core/save/records/UserOffer.h"
#include "engine/scene/Component.h"
#include "shop/ProgressPrices.h"

namespace vx {

class AppleOffer;
class IAPPriceText;
class UserOfferPopup;

/// Holds the offer popups and picks which to show: a walk through the codes of the player's class, from the open
/// offer at the start of play, from re-offers after NPCs, and one code at a time at the story's checkpoints.
class UserOfferPopupGroup : public Component {
public:
    /// Places in `userOfferPopups` that the codes and other screens rely on.
    enum Popup {
        STARTER = 0,
        REMOVE_ADS = 1,
        MAP_2 = 3,
        MAP_3 = 4,
        FREE_BOX = 6,
        BALL_PACK = 7,
        FOOD_OFFER = 8,
        MAP_4 = 9,
        LUNAR = 13,
        POPUP_COUNT = 14,
    };

    ProgressProducts products = ProgressPrices::POPUPS[0];
    Ref<IAPPriceText> lunarPriceText;
    Ref<IAPPriceText> silverPriceText;
    Ref<IAPPriceText> goldPriceText;
    Ref<IAPPriceText> diamondPriceText;
    std::vector<Ref<UserOfferPopup>> userOfferPopups;
    /// Popups shown by the open-offer chain of this run.
    int openOfferCount = 0;
    std::vector<int> reofferArr;
    std::vector<int> freeOfferArr{6, 0, 1};
    std::vector<int> iapOfferArr{0, 2, 3, 4, 5, 43, 12};
    /// The place of the next code in the list.
    int openOfferID = 0;

    /// The food offer of the gameplay scene's group, or null.
    static const AppleOffer* FoodOffer();

    void ShowOpenOffer(UserType userType);
    void ShowReoffer(UserType userType);
    /// The popup of one code, at a checkpoint.
    void ShowScreen(int id);
    void HideScreen() { SetActive(false); }
    void UpdatePackSale() { LabelPrices(ProgressPrices::POPUPS[ProgressPrices::IntroWorld()]); }
    /// Writes the products that a popup sells into the group's price labels.
    void LabelPrices(const ProgressProducts& sold);

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    enum class Walk { Open, Reoffer };
    /// What one code does in a walk.
    struct Step {
        /// -1: skipped.
        int popup = -1;
        bool isChained = false;
        /// The walk ends without a popup.
        bool isEnd = false;
        /// The walk goes on after the popup.
        bool goesOn = false;
    };

    void OnEnable() override { UpdatePackSale(); }
    void OnStart() override;
    Step StepOf(int code, Walk walk) const;
    void RunWalk(UserType userType, Walk walk);
    /// Shows it unless the one-time pack that it sells is owned.
    bool Offer(int popup, bool isChained);
    bool IsOwned(int popup) const;
};

}  // namespace vx
