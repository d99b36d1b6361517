#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "minigames/rps/RPSElements.h"

namespace vx {

class Button;
class Image;
class Sprite;

/// One card of a hand: an element on its face and a plain back. Every animation of it runs on real time.
class RPSElementCard : public Component {
public:
    using SelectCallback = std::function<void(RPSElementCard&)>;

    Asset<Sprite> spriteWaterCard;
    Asset<Sprite> spriteWaterIcon;
    Asset<Sprite> spriteFireCard;
    Asset<Sprite> spriteFireIcon;
    /// Nature's.
    Asset<Sprite> spriteGrassCard;
    Asset<Sprite> spriteGrassIcon;
    Ref<Object> bgCard;
    Ref<Object> fgCard;
    Ref<Button> btnSelectCard;
    Ref<Image> imageFGIcon;
    Ref<Image> imageFGCard;
    /// Its slot in the hand, or -1.
    int Index = -1;
    RPSElements CurrentRPSElement = RPSElements::Fire;

    void Describe(Fields& f) override;

    void Init(RPSElements rpsElement, int index, SelectCallback rpsElementCard);
    void SetIndex(int index) { Index = index; }
    void SetCardClickable(bool isClickable);
    void OnClickButton_SelectCard();

    void DoMoveCardInstantly(const Object& target);
    Tween DoMoveCard(const Object& target, float time, Action onComplete = {});
    void DoShowCardInstantly();
    void DoHideCardInstantly();
    /// Turns from the back to the face, half a turn each way.
    Tween DoShowCard(float time, Action onComplete = {});
    Tween DoHideCard(float time, Action onComplete = {});
    void DoStopAll();

private:
    void OnDisable() override { DoStopAll(); }
    Tween Turn(bool toFront, float time, Action onComplete);
    void ShowFace(bool isFront);

    SelectCallback _onClickSelectCard;
};

}  // namespace vx
