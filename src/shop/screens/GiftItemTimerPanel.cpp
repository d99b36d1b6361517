/*
 * Gives out common boxes through two buttons: one opens for free or for an ad, the other from the
 * bag or for coins. AddEvent loads the saved gift data and subscribes to the time counter, and
 * OnGiftUpdate then decides at each tick whether the first button opens for free. OnClick_Ads acts
 * on the canOpenFree that the last tick left. RefreshButon governs the second button, apart from
 * the ticks.
 */
#include "shop/screens/GiftItemTimerPanel.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(GiftItemTimerPanel);

namespace {

constexpr int COMMON_BOX_TYPE = 0;
constexpr double MINUTES_BETWEEN_FREE_OPENS = 10;

}  // namespace

void GiftItemTimerPanel::Describe(Fields& f) {
    f.Require("timerTxt", timerTxt);
    f.Require("timerText", timerText);
    f.Require("x1Text", x1Text);
    f.Require("adsButton", adsButton);
    f.Require("x1Button", x1Button);
    f.Require("adsBlur", adsBlur);
    f.Require("x1Blur", x1Blur);
    f.Require("adsOpenBtn", adsOpenBtn);
    f.Require("adsDot", adsDot);
    f.Add("x1Dot", x1Dot);
    f.Require("adsIcon", adsIcon);
    f.Add("x1Cost", x1Cost);
    f.Add("dataName", dataName);
    f.Operation("OnClick_Ads", this, &GiftItemTimerPanel::OnClick_Ads);
    f.Operation("OnClick_Openx1", this, &GiftItemTimerPanel::OnClick_Openx1);
}

void GiftItemTimerPanel::AddEvent() {
    giftTimeData = GiftTimeData::LoadData(dataName);
    giftTimeData.CheckNewDay(dataName);
    timeComplete = giftTimeData.GetTimeComplete();
    // No free open is granted on loaded data alone; OnGiftUpdate has to compare the time first.
    canOpenFree = false;
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &GiftItemTimerPanel::OnGiftUpdate);
}

void GiftItemTimerPanel::RemoveEvent() {
    // The counter may already be gone when the panel unsubscribes, and then there is nothing to
    // remove.
    if (RealTimeCounter::CheckIfExist()) {
        RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &GiftItemTimerPanel::OnGiftUpdate);
    }
}

void GiftItemTimerPanel::OnEnable() {
    // Until the next tick has said which it is, the button must not offer a free open or an ad.
    SetAdsButton(false);
    x1Button->SetInteractable(false);
    x1Blur->SetActive(true);
    RefreshButon();
}

void GiftItemTimerPanel::SetAdsButton(bool isOn) {
    adsButton->SetInteractable(isOn);
    adsBlur->SetActive(!isOn);
}

void GiftItemTimerPanel::OnGiftUpdate(DateTime now) {
    SetAdsButton(true);
    adsOpenBtn->SetActive(false);
    const TimeSpan left = timeComplete - now;
    // The day's count comes before the time: with none left, even an expired wait gives no free
    // open, only the ad.
    if (giftTimeData.totalAdsOpen <= 0) {
        canOpenFree = false;
        timerText->SetActive(false);
        timerTxt->SetActive(true);
        adsIcon->SetActive(true);
    } else if (left <= TimeSpan()) {
        canOpenFree = true;
        timerTxt->SetActive(true);
        timerText->SetActive(true);
        timerText->SetText(fmt::format("({}/{})", giftTimeData.totalAdsOpen, GiftTimeData::FREE_OPENS_A_DAY));
        adsIcon->SetActive(false);
    } else {
        canOpenFree = false;
        timerTxt->SetActive(true);
        timerText->SetActive(true);
        // Whole hours are taken from the ticks so that days are not lost: 1 day and 2 hours give
        // 26, not 2.
        const int hours = static_cast<int>(left.Ticks() / TimeSpan::TICKS_PER_HOUR);
        timerText->SetText(Format(timeTxt, hours, left.Minutes(), left.Seconds()));
        adsOpenBtn->SetActive(true);
        adsIcon->SetActive(true);
    }
    adsDot->SetActive(canOpenFree);
}

void GiftItemTimerPanel::OnClick_Ads() {
    if (canOpenFree) {
        // A free open at 10:00 makes the next one due at 10:10 and takes one from the day's count;
        // opening by an ad changes neither.
        const DateTime due = RealTimeCounter::Now().AddMinutes(MINUTES_BETWEEN_FREE_OPENS);
        giftTimeData.SetTotalAdsOpenComplete(dataName, giftTimeData.totalAdsOpen - 1);
        giftTimeData.SetTimeComplete(dataName, due);
        timeComplete = giftTimeData.GetTimeComplete();
        // A second press before the next tick would otherwise open another box for free.
        canOpenFree = false;
        adsDot->SetActive(false);
        return OpenCommonBox();
    }
    // The button stays off until the reward arrives or the next OnGiftUpdate turns it on again.
    SetAdsButton(false);
    AdsController::Instance()->ShowReward(Guard([this] {
                                              SetAdsButton(true);
                                              OpenCommonBox();
                                          }),
                                          "Normal_box");
}

void GiftItemTimerPanel::RefreshButon() {
    // A bag record enables the button whatever the coins; OnClick_Openx1 tests for the same
    // record, so both choose the bag before coins.
    if (const auto stock = BagData().GetItem(COMMON_BOX)) {
        x1Button->SetInteractable(true);
        x1Blur->SetActive(false);
        x1Text->SetText(fmt::format("1/{}", stock->count));
        return;
    }
    const bool canPay = UserData().Coin() >= x1Cost;
    x1Button->SetInteractable(canPay);
    x1Blur->SetActive(!canPay);
    x1Text->SetText(fmt::format("{}<sprite=0>", x1Cost));
}

void GiftItemTimerPanel::OnClick_Openx1() {
    if (BagData().GetItem(COMMON_BOX)) {
        BagData().AddItem(COMMON_BOX, -1);
    } else if (UserData().Coin() < x1Cost) {
        // The coins are tested at the click because the button may be out of date; when they do
        // not suffice, only the button is refreshed.
        return RefreshButon();
    } else {
        UserData().AddCoin(-x1Cost, "");
    }
    OpenCommonBox();
    RefreshButon();
}

void GiftItemTimerPanel::OpenCommonBox() {
    GuiManager::Instance()->ShowOpenBoxScreen(COMMON_BOX_TYPE, false, false, 1);
}

}  // namespace vx
