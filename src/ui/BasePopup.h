#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Image;

/// A modal popup that scales its content in and out over a dimmed backdrop, in real time. The world stands still while
/// it is open. Popups are not counted: closing any one lets the world run again.
class BasePopup : public Component {
public:
    float timeShow = 0.5f;
    float timeHide = 0.5f;
    Ref<Image> background;
    /// The content, laid out for the reference aspect.
    Ref<Object> popupPanel;
    /// Swallows touches during the animations.
    Ref<Object> blockPanel;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Each first brings an animation that is still running to its end, with the steps that follow it.
    virtual void Show(Action onPreShow = {}, Action onAfterShow = {});
    virtual void Close(Action onPreClose = {}, Action onAfterClose = {});

protected:
    virtual void OnPreShow() {}
    virtual void OnAfterShow() {}
    virtual void OnPreClose() {}
    virtual void OnAfterClose() {}

    /// Whether showing it stops the overworld and hides its markers; a popup of another scene leaves them alone.
    bool _coversWorld = true;
    float _referenceAspect = 0.5625f;
    Vec3 _popupPanelScale{1};
    /// The content's scale on this device, worked out on the first show.
    Vec3 _caculateScale{0};

private:
    /// Close, for a button to call.
    void Dismiss() { Close(); }
    void FinishAnimation();

    Tween _fade;
    Tween _scaling;
};

}  // namespace vx
