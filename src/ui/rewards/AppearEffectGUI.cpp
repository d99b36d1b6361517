/*
 * Lowers all elements and makes them transparent, then lets them rise one by one. OnCreate stores
 * the resting heights, and each later appearance ends at them, wherever the elements were when it
 * began.
 */
#include "ui/rewards/AppearEffectGUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float DROP = 100;
constexpr float APPEAR_SECONDS = 0.3f;
constexpr float BOB = 10;
constexpr float BOB_SECONDS = 1;

VX_REGISTER(AppearEffectGUI);

void AppearEffectGUI::Describe(Fields& f) {
    f.Add("pingpong", pingpong);
    f.Add("timeShow", timeShow);
    f.Require("components", components);
}

void AppearEffectGUI::OnCreate() {
    for (const Ref<CanvasGroup>& group : components) {
        RectTransform& rect = RectTransform::Of(group->GetObject());
        _elements.push_back({group, rect, rect.AnchoredPosition().y});
    }
}

Routine AppearEffectGUI::IEAppear() {
    for (const Element& element : _elements) {
        Tweens::Kill(*element.rect);
        Tweens::Kill(*element.group);
        // The drop counts from the current place, but the rise ends at originPosY, so offsets do
        // not add up: an element resting at 40 and caught at 33 in its bob starts from -67 and
        // still lands on 40.
        element.rect->SetAnchoredPosition(element.rect->AnchoredPosition() - Vec2(0, DROP));
        element.group->SetAlpha(0);
    }
    for (const Element& element : _elements) {
        Raise(element);
        co_await Seconds(timeShow);
    }
}

void AppearEffectGUI::Raise(const Element& element) const {
    Tweens::Fade(*element.group, 1, APPEAR_SECONDS);
    const Tween rise = Tweens::AnchoredMove(*element.rect, Tweens::Axis::Y, element.originPosY, APPEAR_SECONDS);
    if (!pingpong) return;
    // The bob waits for the rise, as both move the same axis. The element is captured by copy.
    rise.OnComplete([element] {
        Tweens::AnchoredMove(*element.rect, Tweens::Axis::Y, element.originPosY - BOB, BOB_SECONDS)
            .SetLoops(Tween::FOREVER, LoopType::BackAndForth);
    });
}

}  // namespace vx
