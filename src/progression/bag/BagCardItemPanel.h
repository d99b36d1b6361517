#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class RectTransform;

/// What a tap on a card means: a grid card is put on, a slot is taken off.
enum class PickUpAction { Select, Unselect };

/// A card of the bag: a piece of equipment or a counted item in a grid cell, or one of the four equipment slots. The
/// component stays in its cell; only its visual moves, grows and hides.
class BagCardItemPanel : public Component {
public:
    PickUpAction action = PickUpAction::Select;
    /// Its parent is shown and hidden with it.
    Ref<Label> countText;
    Ref<Image> icon;
    Ref<RectTransform> card;
    Ref<Label> nameTxt;
    /// Its parent is shown and hidden with it.
    Ref<Label> expiredTxt;
    Ref<Button> btn;

    using Gate = std::function<bool()>;
    using CardAction = std::function<void(BagCardItemPanel&)>;

    void Describe(Fields& f) override;
    void Validate() const override;

    int Id() const { return _id; }
    bool IsEmpty() const { return _id == -1; }
    bool IsEquipmentAsset() const { return _isEquipmentAsset; }

    /// An id of no equipment makes an empty card. A filled one moves to the front of its parent and pops in.
    void InitEquipment(int id, Gate canClick, CardAction onSelectedCard, CardAction onUnselectedCard);
    /// Shows a counted item. Its card takes no equipment clicks: a tap opens the item's popup instead.
    void InitItems(int id);
    /// Puts the visual at a world position at once and runs the callback. It stays there until the next
    /// InitEquipment of this card.
    void MoveTo(const Vec3& position, const Action& callback);
    void OnClick();

private:
    void ResetVisual(bool shown);
    void ShowCount(bool shown);
    void ShowExpiry(bool shown);

    int _id = -1;
    bool _isEquipmentAsset = false;
    Gate _canClick;
    CardAction _onSelectCard;
    CardAction _onUnSelectCard;
};

}  // namespace vx
