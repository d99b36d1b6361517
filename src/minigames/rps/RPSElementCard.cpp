/*
 * Shows an element card, reports clicks on it, and moves or flips it with tweens. Init sets the
 * element, slot and click callback but leaves the visible side and the clickable state alone, so
 * callers set those separately. Flips go through Turn, and ShowFace keeps exactly one side active.
 * DoStopAll, which also runs on disable, kills the card's tweens.
 */
#include "minigames/rps/RPSElementCard.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(RPSElementCard);

void RPSElementCard::Describe(Fields& f) {
    f.Require("spriteWaterCard", spriteWaterCard);
    f.Require("spriteWaterIcon", spriteWaterIcon);
    f.Require("spriteFireCard", spriteFireCard);
    f.Require("spriteFireIcon", spriteFireIcon);
    f.Require("spriteGrassCard", spriteGrassCard);
    f.Require("spriteGrassIcon", spriteGrassIcon);
    f.Require("bgCard", bgCard);
    f.Require("fgCard", fgCard);
    f.Require("btnSelectCard", btnSelectCard);
    f.Require("imageFGIcon", imageFGIcon);
    f.Require("imageFGCard", imageFGCard);
    f.Operation("OnClickButton_SelectCard", this, &RPSElementCard::OnClickButton_SelectCard);
}

void RPSElementCard::Init(RPSElements rpsElement, int index, SelectCallback rpsElementCard) {
    CurrentRPSElement = rpsElement;
    Index = index;
    _onClickSelectCard = std::move(rpsElementCard);
    switch (rpsElement) {
        case RPSElements::Fire:
            imageFGCard->SetSprite(spriteFireCard);
            imageFGIcon->SetSprite(spriteFireIcon);
            break;
        case RPSElements::Water:
            imageFGCard->SetSprite(spriteWaterCard);
            imageFGIcon->SetSprite(spriteWaterIcon);
            break;
        case RPSElements::Nature:
            imageFGCard->SetSprite(spriteGrassCard);
            imageFGIcon->SetSprite(spriteGrassIcon);
            break;
    }
}

void RPSElementCard::SetCardClickable(bool isClickable) {
    btnSelectCard->SetInteractable(isClickable);
}

void RPSElementCard::OnClickButton_SelectCard() {
    // The callback may be empty, in which case a click does nothing.
    if (_onClickSelectCard) _onClickSelectCard(*this);
}

void RPSElementCard::DoMoveCardInstantly(const Object& target) {
    GetObject().SetPosition(target.Position());
}

// The target's position is read once, at the call, so a target that moves later is not followed.
Tween RPSElementCard::DoMoveCard(const Object& target, float time, Action onComplete) {
    return Tweens::Move(GetObject(), target.Position(), time).SetRealTime().OnComplete(std::move(onComplete));
}

void RPSElementCard::ShowFace(bool isFront) {
    fgCard->SetActive(isFront);
    bgCard->SetActive(!isFront);
    // A turn stopped partway leaves the card at an angle; zeroing the rotation lays it flat again.
    GetObject().SetLocalEuler(Vec3(0));
}

void RPSElementCard::DoShowCardInstantly() {
    ShowFace(true);
}

void RPSElementCard::DoHideCardInstantly() {
    ShowFace(false);
}

// Rotates from 0 to 90 degrees, swaps the sides while the card is edge-on, then rotates back to 0,
// so the new side is not seen mirrored. With a time of 0.4 each half lasts 0.2.
Tween RPSElementCard::Turn(bool toFront, float time, Action onComplete) {
    // Starts from the opposite side whatever was showing: a card already on its face drops to its
    // back at once and then turns up again.
    ShowFace(!toFront);
    Object& card = GetObject();
    return Tweens::Sequence(card)
        .SetRealTime()
        .Append(Tweens::LocalRotate(card, Vec3(0, 90, 0), time / 2).SetEase(Ease::Linear))
        .AppendCallback([this, toFront] {
            fgCard->SetActive(toFront);
            bgCard->SetActive(!toFront);
        })
        .Append(Tweens::LocalRotate(card, Vec3(0), time / 2).SetEase(Ease::Linear))
        .OnComplete(std::move(onComplete));
}

Tween RPSElementCard::DoShowCard(float time, Action onComplete) {
    return Turn(true, time, std::move(onComplete));
}

Tween RPSElementCard::DoHideCard(float time, Action onComplete) {
    return Turn(false, time, std::move(onComplete));
}

void RPSElementCard::DoStopAll() {
    Tweens::KillWithComponents(GetObject());
}

}  // namespace vx
