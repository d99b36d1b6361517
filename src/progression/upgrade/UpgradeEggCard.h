#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;

/// A card of an egg tab: an egg or a piece of one.
class UpgradeEggCard : public Component {
public:
    enum class CardType { Egg, Piece };

    CardType type = CardType::Egg;
    Ref<Object> card;
    Ref<Label> countText;
    Ref<Image> icon;
    Ref<Image> genIcon;
    Ref<Object> selected;
    Ref<Label> timeText;
    Ref<Button> btn;
    int id = -1;
    bool init = false;

    void Describe(Fields& f) override;

    void Init(CardType cardType, int cardID);
    void Select();
    void Unselect();

private:
    void OnDisable() override { init = false; }
};

}  // namespace vx
