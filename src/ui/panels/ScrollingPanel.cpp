/*
 * Moves the texture's offset from 0 to 1 in an endless linear tween while the component is
 * enabled.
 */
#include "ui/panels/ScrollingPanel.h"

#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float SECONDS_PER_REPEAT = 30;

VX_REGISTER(ScrollingPanel);

void ScrollingPanel::Describe(Fields& f) {
    f.Require("rawBg", rawBg);
}

void ScrollingPanel::OnEnable() {
    rawBg->uvOffset = Vec2(0);
    // A repeating texture looks the same at offset 1 as at 0, so the restart is not seen.
    Tweens::Value(*this, 0.0f, 1, SECONDS_PER_REPEAT, [this](float offset) { rawBg->uvOffset = Vec2(offset); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER);
}

void ScrollingPanel::OnDisable() {
    Tweens::Kill(*this);
}

}  // namespace vx
