#include "ui/home/TutBase.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "ui/WorldCover.h"

namespace vx {

constexpr float DIM_ALPHA = 0.5f;
constexpr float DIM_SECONDS = 0.3f;
constexpr float FOCUS_PADDING = 20;
/// Beyond these shares of the screen, from its left and its bottom, the hand would reach out of it and is mirrored.
constexpr float MIRROR_RIGHT_OF = 0.7f;
constexpr float MIRROR_BELOW = 0.18f;

VX_REGISTER(TutBase);

void TutBase::Describe(Fields& f) {
    f.Require("bg", bg);
    f.Require("spot", spot);
    f.Require("hand", hand);
    f.Require("focus", focus);
    f.Operation("OnClick_ButtonForcus", this, &TutBase::OnClick_ButtonForcus);
}

void TutBase::Show(Button& btn, Action action) {
    WorldCover::SetCovered(true);
    targetButton = btn;
    _isRetargeted = true;
    otherAction = std::move(action);
    hand->SetPivot(RectTransform::Of(btn.GetObject()).Pivot());
    hand->SetActive(true);
    focus->SetActive(true);
    Tweens::Kill(*bg);
    bg->SetColor(CLEAR);
    Tweens::Fade(*bg, DIM_ALPHA, DIM_SECONDS);
    SetActive(true);
    FollowTarget();
}

void TutBase::ShowFocus(Button& btn, Action action) {
    Show(btn, std::move(action));
    hand->SetActive(false);
    focus->SetActive(false);
}

void TutBase::Hide() {
    WorldCover::SetCovered(false);
    targetButton = nullptr;
    otherAction = {};
    SetActive(false);
}

void TutBase::OnClick_ButtonForcus() {
    // The overlay also goes when its target has been destroyed, or it would swallow every touch for good.
    const Action action = otherAction;
    _isRetargeted = false;
    if (targetButton) targetButton->onClick.Raise();
    // What the press set off may have put the pointer on its next target.
    if (!_isRetargeted) Hide();
    Call(action);
}

void TutBase::FollowTarget() {
    if (!targetButton) return;
    const Object& target = targetButton->GetObject();
    const auto onScreen = [&](Vec2 point) { return Canvas::ToScreen(target, target.ToWorld(Vec3(point, 0))); };
    const Rect rect = targetButton->LocalRect();
    const Rect seen{onScreen(rect.min), onScreen(rect.max)};
    const Canvas& canvas = *Canvas::RootOf(GetObject());

    const Vec2 padding(FOCUS_PADDING * canvas.ScaleFactor());
    const Rect frame = Rect{seen.min - padding, seen.max + padding}.Within({Vec2(0), Screen::Size()});
    spot->SetSize(frame.Size() / canvas.ScaleFactor());
    spot->GetObject().SetPosition(canvas.ScreenToWorld(frame.Center()));
    const Vec2 share = seen.Center() / Vec2(Screen::Size());
    hand->GetObject().SetLocalScale({share.x > MIRROR_RIGHT_OF ? -1 : 1, share.y < MIRROR_BELOW ? -1 : 1, 1});
    hand->GetObject().SetPosition(canvas.ScreenToWorld(seen.Center()));
}

}  // namespace vx
