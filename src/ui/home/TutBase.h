#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class RectTransform;

/// The tutorial pointer: a dimmed overlay with a hand and a frame that follow one button. A touch anywhere on it
/// presses that button, interactable or not. The world stands still meanwhile.
class TutBase : public Component {
public:
    Ref<Image> bg;
    /// Is laid over the target, and carries the frame and the hole in the backdrop.
    Ref<RectTransform> spot;
    Ref<RectTransform> hand;
    Ref<RectTransform> focus;
    Ref<Button> targetButton;
    /// Runs after the target's handlers, once the pointer is hidden.
    Action otherAction;

    void Describe(Fields& f) override;

    void Show(Button& btn, Action action = {});
    /// The same without the hand and the frame.
    void ShowFocus(Button& btn, Action action = {});
    void Hide();
    void OnClick_ButtonForcus();

private:
    void OnLateUpdate() override { FollowTarget(); }
    void FollowTarget();

    bool _isRetargeted = false;
};

}  // namespace vx
