#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// Offers a skill whose points fall short for a rewarded ad. The ad's reward uses the skill only while the turn
/// that opened the popup still waits for its action.
class PopUpItem : public Component {
public:
    Ref<Image> skillIcon;
    Ref<Label> title;
    Ref<Label> skillDes;
    Ref<Label> ticketAmountTxt;
    Ref<Object> ticketPopup;
    bool isSkill1 = true;

    void Describe(Fields& f) override;

    void InitData(bool isSkill1, int skillID, int monsterID);
    void OnClick_WatchAds();
    void OnClick_UseTicket();
    void OnClick_ClosePopUp();

private:
    int _turn = 0;
};

}  // namespace vx
