#pragma once

#include "ui/BasePopup.h"

namespace vx {

class BagCardItemPanel;
class BagScreen;
class Button;
class Image;
class Label;

/// The bag's popup for one counted item: what it is and how many are held, and what can be done with it. Boxes open
/// one or ten at a time, fragments merge into their egg, and an egg hatches on the preview stage.
class BagItemPopupDetail : public BasePopup {
public:
    static constexpr int BOXES_AT_ONCE = 10;

    Ref<BagScreen> bagScreen;
    Ref<Image> itemIcon;
    Ref<Label> quantityTxt;
    Ref<Label> nameTxt;
    Ref<Label> descriptionTxt;
    Ref<Button> closeBtn;
    /// Open one box, or ten.
    Ref<Button> equipBtn_x1;
    Ref<Button> equipBtn_x10;
    Ref<Button> mergeBtn_x1;
    /// Never shown.
    Ref<Button> mergeBtn_x10;
    Ref<Button> openEggBtn;
    /// The card that the popup was opened for.
    Ref<BagCardItemPanel> bagCardItemPanel;
    int id = -1;

    void Describe(Fields& f) override;

    void Init(int itemId, BagCardItemPanel& card);

    void OnClick_Equipx1();
    void OnClick_Equipx10();
    void OnClick_MergeEgg();
    void OnClick_OpenEgg();
    void OnClick_Close();

    /// Texts of the popup, by the item's kind.
    static std::string DescriptionOf(int itemId);

private:
    /// Fills the popup again while the item is held, else hides it, and rebuilds the item grid.
    void Refresh();
    void Hide();
    /// The box card of the purchase shop that opens this box, one or ten at a time.
    void OpenBoxes(int count);
};

}  // namespace vx
