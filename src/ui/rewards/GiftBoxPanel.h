#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/objects/GiftBoxController.h"

namespace vx {

class Button;
class GiftBoxItem;
class Label;
class ParticleSystem;

/// Opens gift boxes on the preview stage. Each reward is granted as its icon appears, and the way back is shown only
/// after the last.
class GiftBoxPanel : public Component {
public:
    /// The open button's two captions.
    Ref<Label> openText;
    Ref<Label> adsOpenText;
    Ref<Button> openBtn;
    Ref<Button> backBtn;
    Ref<Label> rewardTxt;
    /// Where the icons come from, and the slot of each.
    Ref<Object> startPos;
    std::vector<Ref<Object>> endPos;
    Ref<ParticleSystem> openFx;
    std::vector<Ref<GiftBoxItem>> giftBoxItems;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// With `ads` the player may leave the box unopened. With `inBattle`, leaving also leaves the battle.
    void Show(int giftType, bool ads, bool inBattle, int count);
    void Open();
    void OnClick_Open() { Open(); }
    void OnClick_Back();

private:
    Routine IEReveal(std::vector<GiftBoxController::Item> rewards);

    int _count = 1;
    bool _inBattle = false;
    Ref<GiftBoxController> _giftBoxController;
};

}  // namespace vx
