/*
 * Decides which shop offer popup appears and shows it. RunWalk takes the codes of the player's
 * list one by one from openOfferID; StepOf turns a code into a popup place, a skip or an end, and
 * Offer shows the popup unless its pack is owned. Open walks and re-offers share openOfferID, so
 * one goes on from where the other stopped. ShowScreen bypasses the walk and offers the popup of a
 * single code. Ownership comes from IAPController, so until the store's products have arrived no
 * pack counts as owned.
 */
#include "shop/offers/UserOfferPopupGroup.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "shop/ads/AdsController.h"
#include "shop/offers/AppleOffer.h"
#include "shop/offers/UserOfferPopup.h"
#include "shop/purchase/IAPController.h"
#include "shop/purchase/IAPPriceText.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(UserOfferPopupGroup);

namespace {

constexpr int MAX_CHAINED = 3;
constexpr double REOFFER_SECONDS_FREE = 240;
constexpr double REOFFER_SECONDS_PAYING = 300;

// A checkpoint beyond the end of the saved list counts as not passed, so with a short or empty
// list the offers that depend on it wait.
bool Passed(int checkpoint) {
    const auto& passed = UserOfferData().checkpointsPassed;
    return checkpoint < std::ssize(passed) && passed[static_cast<std::size_t>(checkpoint)];
}

bool HasFreeBox() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->shopIAPScreen && gui->shopIAPScreen->HasDot();
}

}  // namespace

void UserOfferPopupGroup::Describe(Fields& f) {
    f.Require("lunarPriceText", lunarPriceText);
    f.Require("silverPriceText", silverPriceText);
    f.Require("goldPriceText", goldPriceText);
    f.Require("diamondPriceText", diamondPriceText);
    f.Require("userOfferPopups", userOfferPopups);
    f.Add("freeOfferArr", freeOfferArr);
    f.Add("iapOfferArr", iapOfferArr);
}

void UserOfferPopupGroup::Validate() const {
    // StepOf, ShowScreen and FoodOffer address popups by fixed place, up to LUNAR at 13, so the
    // list must have exactly this length.
    Expect(userOfferPopups.size() == POPUP_COUNT, "the offers need {} popups", static_cast<int>(POPUP_COUNT));
}

const AppleOffer* UserOfferPopupGroup::FoodOffer() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->userOfferPopupGroups) return nullptr;
    const auto& popups = gui->userOfferPopupGroups->userOfferPopups;
    if (popups.size() <= FOOD_OFFER || !popups[FOOD_OFFER]) return nullptr;
    return dynamic_cast<const AppleOffer*>(popups[FOOD_OFFER]->specialGameEvent.Get());
}

void UserOfferPopupGroup::OnStart() {
    for (const Ref<UserOfferPopup>& popup : userOfferPopups) popup->SetActive(false);
}

void UserOfferPopupGroup::LabelPrices(const ProgressProducts& sold) {
    products = sold;
    RelabelPrice(*lunarPriceText, sold.lunar);
    RelabelPrice(*silverPriceText, sold.silver);
    RelabelPrice(*goldPriceText, sold.gold);
    RelabelPrice(*diamondPriceText, sold.diamond);
}

bool UserOfferPopupGroup::IsOwned(int popup) const {
    const IAPController& store = *IAPController::Instance();
    switch (popup) {
        case STARTER: return store.StarterPurchased();
        case REMOVE_ADS: return store.AdsRemoved();
        case MAP_2: return store.Map2Purchased();
        case MAP_3: return store.Map3Purchased();
        case MAP_4: return store.Map4Purchased();
        case LUNAR: return store.LunarPurchased();
        default: return false;
    }
}

// The same code can have other conditions in an open walk than in a re-offer. The default Step has
// popup -1, which RunWalk steps over. Ownership need not be fully tested here, since Offer refuses
// owned packs; code 4 in a re-offer relies on that.
UserOfferPopupGroup::Step UserOfferPopupGroup::StepOf(int code, Walk walk) const {
    const IAPController& store = *IAPController::Instance();
    const bool isOpen = walk == Walk::Open;
    switch (code) {
        case 0:
            if (!store.StarterPurchased() && Passed(0)) return {.popup = STARTER, .isChained = true};
            break;
        case 1:
            if (!store.AdsRemoved()) return {.popup = REMOVE_ADS};
            break;
        case 2:
            if (Passed(2) && (isOpen || !store.Map2Purchased())) return {.isEnd = true};
            break;
        case 3:
            if (Passed(3) && (isOpen ? !store.Map2Purchased() : !store.Map3Purchased())) {
                return {.popup = MAP_2, .isChained = true};
            }
            break;
        case 4:
            if (Passed(4) && (!isOpen || !store.Map3Purchased())) return {.popup = MAP_3, .isChained = true};
            break;
        case 5:
            if (Passed(5)) return {.popup = 5, .isChained = true};
            break;
        case 6:
            if (HasFreeBox()) return {.popup = FREE_BOX, .isChained = true};
            break;
        case 12: return {.popup = BALL_PACK};
        case 43:
            // MAP_4 does not stop the walk: in iapOfferArr code 12 follows, so BALL_PACK is shown
            // in the same walk, and an open walk that shows both adds 2 to openOfferCount.
            if (Passed(6)) return {.popup = MAP_4, .goesOn = true};
            break;
        case 44:
        case 45:
        case 46:
        case 47:
            if (isOpen) return {.popup = MAP_4, .goesOn = true};
            break;
        default: break;
    }
    return {};
}

bool UserOfferPopupGroup::Offer(int popup, bool isChained) {
    // A one-time pack that is owned is not offered again, whatever the code's other conditions.
    if (popup < 0 || popup >= std::ssize(userOfferPopups) || IsOwned(popup)) return false;
    UserOfferPopup& shown = *userOfferPopups[static_cast<std::size_t>(popup)];
    shown.isOpenOffer = isChained;
    shown.UpdatePackSale();
    shown.Show();
    return true;
}

void UserOfferPopupGroup::RunWalk(UserType userType, Walk walk) {
    reofferArr = userType != UserType::UserFree ? iapOfferArr : freeOfferArr;
    const int count = static_cast<int>(reofferArr.size());
    while (openOfferID >= 0 && openOfferID < count) {
        const Step step = StepOf(reofferArr[static_cast<std::size_t>(openOfferID)], walk);
        if (step.isEnd) break;
        // A popup that is not shown, such as an owned pack's, is not counted in the chain.
        const bool isShown = step.popup >= 0 && Offer(step.popup, step.isChained && walk == Walk::Open);
        if (isShown && walk == Walk::Open) ++openOfferCount;
        // A shown popup normally stops the walk without stepping on, so the next walk tries the
        // same code again unless openOfferID has been moved meanwhile.
        if (isShown && !step.goesOn) break;
        ++openOfferID;
    }
    // A walk that ran past the end stays there, so the run offers nothing more.
    if (openOfferID == count - 1) openOfferID = 0;
}

void UserOfferPopupGroup::ShowOpenOffer(UserType userType) {
    if (OtherData().tutSwap) return;
    // The count can jump from 2 to 4 when a walk shows two popups, hence the >=. The call that
    // finds the limit reached shows nothing and only clears the count, so the one after it can
    // offer again.
    if (openOfferCount >= MAX_CHAINED) {
        openOfferCount = 0;
        return;
    }
    RunWalk(userType, Walk::Open);
}

void UserOfferPopupGroup::ShowReoffer(UserType userType) {
    AdsController& ads = *AdsController::Instance();
    if (ads.timeShowReOffer > 0) return;
    // Set before the walk, so the wait begins even when no popup comes of it.
    ads.timeShowReOffer = userType != UserType::UserFree ? REOFFER_SECONDS_PAYING : REOFFER_SECONDS_FREE;
    RunWalk(userType, Walk::Reoffer);
}

void UserOfferPopupGroup::ShowScreen(int id) {
    SetActive(true);
    int popup = id;
    switch (id) {
        case 2: return;
        case 12: popup = BALL_PACK; break;
        case 43: popup = MAP_4; break;
        case 44:
        case 45:
        // Codes 44, 45 and 46 become places 10, 11 and 12, which have no name in Popup.
        case 46: popup = id - 34; break;
        case 47: popup = LUNAR; break;
        case FOOD_OFFER:
            // There is no pack on offer today.
            if (!AppleOffer::HasPackToday()) return;
            break;
        default: break;
    }
    // A code from the remote configuration may name no popup at all.
    Offer(popup, false);
}

}  // namespace vx
