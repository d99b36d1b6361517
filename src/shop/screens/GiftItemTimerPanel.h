#pragma once

#include <string>

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "shop/screens/GiftTimeData.h"

namespace vx {

class Button;
class Label;

/// The common box's card: a free open every ten minutes, ten a day, and after that an ad; beside it, a box from the
/// bag or one bought for coins.
class GiftItemTimerPanel : public Component {
public:
    static constexpr int COMMON_BOX = 134;

    Ref<Label> timerTxt;
    Ref<Label> timerText;
    Ref<Label> x1Text;
    Ref<Button> adsButton;
    Ref<Button> x1Button;
    Ref<Object> adsBlur;
    Ref<Object> x1Blur;
    Ref<Object> adsOpenBtn;
    Ref<Object> adsDot;
    Ref<Object> x1Dot;
    Ref<Object> adsIcon;
    int x1Cost = 0;
    std::string dataName = "gift_data";
    GiftTimeData giftTimeData;
    DateTime timeComplete;
    std::string timeTxt = "<color=green>{0:D2}:{1:D2}:{2:D2}</color>";
    bool canOpenFree = false;

    /// Loads the record, renews it on a new day and ticks with the real-time clock. The shop calls it once.
    void AddEvent();
    void RemoveEvent();
    void RefreshButon();
    void OnGiftUpdate(DateTime now);
    void OnClick_Ads();
    void OnClick_Openx1();
    void SetOpenFree(bool val) { canOpenFree = val; }
    bool HasDot() const { return canOpenFree; }
    bool hasAdsDot() const { return canOpenFree; }

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OpenCommonBox();
    void SetAdsButton(bool isOn);
};

}  // namespace vx
