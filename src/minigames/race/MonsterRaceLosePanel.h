#pragma once

#include "engine/tween/Tween.h"
#include "ui/BasePanel.h"

namespace vx {

class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;

/// After a knock-out: five seconds to revive the racer for an ad, else go on to the outro.
class MonsterRaceLosePanel : public BasePanel {
public:
    static constexpr float REVIVE_SECONDS = 5;

    Ref<Label> textTitle;
    Ref<CanvasGroup> groupCoundown;
    Ref<CanvasGroup> groupBtns;
    Ref<Image> imageFlash;
    Ref<Image> imageFillCD;
    Ref<Label> textCD;
    Ref<Button> btnRevive;
    Ref<Button> btnCountinue;

    void Describe(Fields& f) override;

    void OnButtonClick_Revive();
    void OnButtonClick_Continue();

protected:
    void OnAfterShow() override;

private:
    void SetInteractable(bool interactable);
    void StartReviveCountdown();
};

}  // namespace vx
