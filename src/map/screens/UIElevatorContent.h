#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class Button;
class Image;
class Label;
class ScrollView;
class Sprite;

/// One floor's button in the elevator.
class UIElevatorFloorComponent : public Component {
public:
    Ref<Image> imageIndicator;
    Ref<Image> imageBtn;
    Ref<Label> textFloor;
    Ref<Button> btnInteract;

    void Describe(Fields& f) override;
    void Init(int indoorLayer, bool canInteract, const Asset<Sprite>& btnSprite);
    void SetIndicatorQuest(bool val);
    void OnButton_GoToLayer();

private:
    int _indoorLayer = 0;
};

/// The elevator's floor picker, which slides in from the right.
class UIElevatorContent : public Component {
public:
    Template<UIElevatorFloorComponent> floorButton;
    /// Used in turn.
    std::vector<Asset<Sprite>> spriteElevatorBtns;
    Ref<ScrollView> scrollRect;

    void Describe(Fields& f) override;

    /// Lists the floors that the story has opened, for a player on floor `indoorLayer`.
    void Init(int mapID, int indoorID, int indoorLayer);
    void DoShow();
    void DoHide();
    void SetShow() { Settle(true); }
    void SetHide() { Settle(false); }

private:
    void Settle(bool isShown);

    /// By floor.
    std::vector<Ref<UIElevatorFloorComponent>> _listUIElevator;
};

}  // namespace vx
