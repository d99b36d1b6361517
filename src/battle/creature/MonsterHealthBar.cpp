#include "battle/creature/MonsterHealthBar.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(MonsterHealthBar);

void MonsterHealthBar::Describe(Fields& f) {
    f.Require("fillBar", fillBar);
    f.Require("shadowBar", shadowBar);
    f.Add("timeFill", timeFill);
    f.Add("timeShadow", timeShadow);
    f.Add("barGradient", barGradient);
}

void MonsterHealthBar::Init(float _value) {
    value = _value;
    ShowFill();
    shadowBar->SetFillAmount(value);
}

void MonsterHealthBar::SetValue(float _value) {
    // Every step shows the new share, so the fill holds it from the first frame; the tween only times the shadow.
    Tweens::Value(*this, 0.0f, 1.0f, timeFill, [this, _value](float) {
        value = _value;
        ShowFill();
    }).OnComplete(Guard([this] { SetShadow(); }));
}

void MonsterHealthBar::SetShadow() {
    Tweens::Fill(*shadowBar, fillBar->FillAmount(), timeShadow);
}

void MonsterHealthBar::ShowFill() {
    fillBar->SetFillAmount(value);
    fillBar->SetColor(barGradient.IsEmpty() ? fillBar->GetColor() : barGradient.Evaluate(value));
}

}  // namespace vx
