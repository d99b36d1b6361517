#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace vx {

class Animator;
class Button;
class ChangeDiceUI;
class Image;
class Label;
class LocalizationData;

/// The board's own screen: the roll, auto-roll, stop, milestone and back buttons, the dice left and the die.
class MonopolyMainScreen : public Component {
public:
    Ref<Button> stopAutoRollBtn;
    Asset<LocalizationData> remainingLocalizeData;
    Asset<LocalizationData> watchLocalizeData;
    Ref<Object> Title;
    Ref<Label> rollDiceTxt;
    /// Darkens the board while the die rolls.
    Ref<Image> bgRoll;
    Ref<Button> achivementBtn;
    Ref<Button> rollDice;
    Ref<Button> autoRoll;
    /// Plays the roll on the trigger "Roll".
    Ref<Animator> rollAnimator;
    Ref<ChangeDiceUI> dice;
    Ref<Button> backBtn;
    Ref<Object> achievementNotify;
    /// The die's throw: its reach sideways, the height of its bounces and its length in seconds.
    float jumpRange = 10;
    float jumpPower = 10;
    float jumpTime = 0.15f;
    Ease rotateType = Ease::OutQuad;

    void Describe(Fields& f) override;

    /// The roll button's text: the dice left, or that an ad pays the roll.
    void SetRemainingRice(int remain);
    void StartRoll();
    /// Shows the face thrown and gives it.
    int EndRoll();
    void Roll();
    /// Back to waiting for a roll. The flag is not read: both buttons are offered with or without dice.
    void MakeRollDice(bool interactable);

private:
    void OnEnable() override;
};

}  // namespace vx
