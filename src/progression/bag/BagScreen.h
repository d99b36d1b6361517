#pragma once

#include <vector>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Template.h"
#include "ui/BaseScreen.h"

namespace vx {

class BagBadgesCardPanel;
class BagBadgesPanel;
class BagCardItemPanel;
class BagItemPopupDetail;
class BagPlayerPanel;
class Button;
class Image;
class RectTransform;
class ScrollView;
class TextureView;

/// The player's bag: the dressed player on the preview stage, and a grid of cards under three tabs. Equipment shows
/// the four worn slots above what is not worn, items the counted items with their popup, badges every badge with a
/// preview of the chosen one. Each change of tab builds the grid again from the saved bag. When the screen goes, the
/// player in the world is dressed in what was chosen.
class BagScreen : public BaseScreen {
public:
    /// The steps of the egg tutorial, which nothing starts: step 1 points at the items tab, 2 at the egg, 3 at its
    /// open button, and 4 is done.
    static constexpr int TUT_EGG_START = 1;
    static constexpr int TUT_EGG_FOCUS = 2;
    static constexpr int TUT_EGG_OPEN = 3;
    static constexpr int TUT_EGG_DONE = 4;
    static constexpr int BICYCLE_ID = 1;
    static constexpr int FISHING_ROD_ID = 0;

    Ref<Button> btnBadge;
    Ref<Image> imgBadge;
    Ref<Image> imgLockBadge;
    /// Shown with the equipment and the items, hidden with the badges.
    Ref<Object> groupButton;
    Ref<BagPlayerPanel> bagPlayerPanel;
    Ref<BagBadgesPanel> badgesPanel;
    /// The selected looks of the two tabs: which one is active tells which list shows.
    Ref<Object> toggleEquipments;
    Ref<Object> toggleItems;
    Ref<Button> toggleEquipmentsBtn;
    Ref<Button> toggleItemsBtn;
    Ref<TextureView> rawImage;
    Ref<RectTransform> content;
    Ref<ScrollView> scrollRect;
    Template<BagBadgesCardPanel> badgeCard;
    Template<BagCardItemPanel> itemCard;
    Ref<BagItemPopupDetail> bagItemPopupDetail;

    Ref<BagBadgesCardPanel> badgesCardSelected;
    bool isPlayerPanel = false;
    std::vector<Ref<BagBadgesCardPanel>> badgesCards;
    /// In list order, which is not the order on screen: see SetFirstEquipmentCard.
    std::vector<Ref<BagCardItemPanel>> equipmentCards;
    /// Runs once when the screen goes.
    Action actionOnCloseForTut;

    void Describe(Fields& f) override;
    void Validate() const override;

    void SelectBagPlayerPanel();
    void SelectItemsPanel();
    void SelectBadgesPanel();
    void SetBadgeButton();

    void OnClick_BagPlayer();
    void OnClick_Items();
    void OnClick_Badges();
    void OnClick_BackToBagPanel();
    void OnClick_ShopIAP();
    void OnClick_Upgrade();
    /// A filled item card was tapped: its popup opens.
    void OnClick_ItemCard(BagCardItemPanel& card);
    void RefreshBagPlayer() {}

    /// The first card of the list that holds nothing, or null.
    BagCardItemPanel* GetEmptyEquipmentCard() const;
    BagCardItemPanel* GetFirstEquipmentCard() const;
    void SetFirstEquipmentCard(BagCardItemPanel& card);
    void SetLastEquipmentCard(BagCardItemPanel& card);
    void SelectBadges(BagBadgesCardPanel& card);
    /// The player is back on the preview stage, after an egg has hatched.
    void ReturnBagScreen();
    /// Once the box overlay has gone, the player is back on the stage and the items show what the boxes gave.
    void AfterBoxes();

    /// The bicycle tutorial's: the hand on the bicycle's card, or at once the action when there is none.
    void ShowBikeTut(Action onClickBike);
    void ShowFishingRodTut(Action onClick);
    /// The hand on the egg's card, then on the popup's open button, with `onClickEgg` for that tap.
    void ShowEggTut(Action onClose, const Action& onClickEgg, int eggID);
    void ShowTutHome(Action action);
    /// The steps of the egg tutorial that the screen drives: on showing, on the items tab, on the egg's card.
    void ShowEggTut();
    void ShowEggTut2();
    void HideEggTut(Object* unused = nullptr);

    /// The vertical scroll position that brings a card `y` below the top of a content `height` tall into view.
    static float CalculateNormalizedPosition(float height, float y);
    float CalculateNormalizedPosition(const RectTransform& card) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTabs(bool equipment);
    void ClearAllCard();
    void LoadEquipmentCards();
    void LoadItemCards();
    void LoadBadgesCards();
    void DressPlayer() const;
    Routine IEAfterBoxes();
    BagCardItemPanel* FindCard(int id) const;
    /// Points at the card of `id` in the list that `listLook` marks, first at its tab when that list is not showing.
    void PointAtCard(int id, bool onItems, Action onTap, Action onFound);

    int _currentPlayerSkinID = -1;
    int _currentPlayerHatID = -1;
    int _currentPlayerVehicleID = -1;
    int _currentPlayerRodID = -1;
};

}  // namespace vx
