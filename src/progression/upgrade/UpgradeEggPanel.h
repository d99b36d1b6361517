#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progression/upgrade/UpgradeEggCard.h"

namespace vx {

class RectTransform;

/// The detail of an egg tab's card, with its four ways to get or open the egg.
class UpgradeEggPanel : public Component {
public:
    static constexpr float REST_Y = -573;
    static constexpr float START_Y = -560;

    Ref<Object> timePanel;
    Ref<Object> piecePanel;
    Ref<Image> eggGenIcon;
    Ref<Image> pieceIcon;
    Ref<Label> eggDesTxt;
    Ref<Label> eggTimeTxt;
    Ref<Image> eggProgressFill;
    Ref<Label> eggProgressTxt;
    Ref<Button> getEggBtn;
    Ref<Button> getNowBtn;
    Ref<Button> openEggBtn;
    Ref<Button> openNowBtn;
    Ref<RectTransform> panel;
    UpgradeEggCard::CardType type = UpgradeEggCard::CardType::Egg;
    int id = -1;
    std::vector<int> eggMonsterID;

    void Describe(Fields& f) override;

    /// `element` is the element index of the egg.
    void Init(UpgradeEggCard::CardType cardType, int element);
    void SetButtons(bool get, bool getNow, bool open, bool openNow);
    /// Drops the panel into place with a bounce.
    void Animate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEggProgress(int) {}
};

}  // namespace vx
