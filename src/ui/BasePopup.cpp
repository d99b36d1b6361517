/*
 * Plays the popup's opening and closing as a fade of the backdrop and a scaling of the content,
 * run side by side. The end of the scaling carries the follow-up steps: lifting the touch block or
 * hiding the popup, then the hook, then the caller's action. Show and Close both settle a running
 * animation first, so two never drive the same content.
 */
#include "ui/BasePopup.h"

#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "ui/WorldCover.h"

namespace vx {

constexpr float BACKDROP_ALPHA = 0.7f;

VX_REGISTER(BasePopup);

void BasePopup::Describe(Fields& f) {
    f.Add("timeShow", timeShow);
    f.Add("timeHide", timeHide);
    f.Require("background", background);
    f.Require("popupPanel", popupPanel);
    f.Require("blockPanel", blockPanel);
    f.Add("referenceAspect", _referenceAspect);
    f.Add("popupPanelScale", _popupPanelScale);
    f.Operation("Close", this, &BasePopup::Dismiss);
}

void BasePopup::Validate() const {
    Expect(_popupPanelScale.x != 0 && _popupPanelScale.y != 0, "popupPanelScale: the popup would be invisible");
}

void BasePopup::Show(Action onPreShow, Action onAfterShow) {
    FinishAnimation();
    if (_coversWorld) WorldCover::SetCovered(true);
    // Zero marks a scale not yet worked out. With a factor of 0.8 and a panel scale of 1 it
    // becomes (0.8, 0.8, 1); depth is not fitted to the screen.
    if (_caculateScale == Vec3(0)) {
        const float factor = VazuzeUtils::GetAspectFactor(_referenceAspect, Screen::Aspect());
        _caculateScale = _popupPanelScale * Vec3(factor, factor, 1);
    }
    SetActive(true);
    blockPanel->SetActive(true);
    background->SetColor(CLEAR);
    popupPanel->SetLocalScale(0);

    _fade = Tweens::Fade(*background, BACKDROP_ALPHA, timeShow).SetRealTime();
    _scaling = Tweens::Scale(*popupPanel, _caculateScale, timeShow).SetEase(Ease::OutBack).SetRealTime();
    _scaling.OnComplete([this, onAfterShow = std::move(onAfterShow)] {
        blockPanel->SetActive(false);
        OnAfterShow();
        Call(onAfterShow);
    });
    // Called after the tweens are set up, so the hook finds the popup active and its content at
    // scale 0.
    OnPreShow();
    Call(std::move(onPreShow));
}

void BasePopup::Close(Action onPreClose, Action onAfterClose) {
    // In this order, since what follows the animation may cover the world again.
    if (_coversWorld) WorldCover::SetCovered(false);
    FinishAnimation();
    blockPanel->SetActive(true);

    _fade = Tweens::Fade(*background, 0, timeHide).SetRealTime();
    _scaling = Tweens::Scale(*popupPanel, 0, timeHide).SetEase(Ease::OutQuart).SetRealTime();
    _scaling.OnComplete([this, onAfterClose = std::move(onAfterClose)] {
        // Hidden before the hook and the action run, so either can show this popup again without
        // it being switched off afterwards.
        SetActive(false);
        OnAfterClose();
        Call(onAfterClose);
    });
    OnPreClose();
    Call(std::move(onPreClose));
}

void BasePopup::FinishAnimation() {
    // The steps that follow an animation may start another.
    while (!_scaling.IsDone()) {
        _fade.Complete();
        // Emptying the member first lets the follow-up steps store a new animation in it, which
        // the loop then finds and completes too.
        std::exchange(_scaling, {}).Complete();
    }
}

}  // namespace vx
