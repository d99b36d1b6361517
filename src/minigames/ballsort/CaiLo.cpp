/*
 * Keeps a tube's balls in a list, bottom first, and places each by its index there. A ball enters
 * through doAddBall, which first takes it out of its former tube. Taps arrive through a separate
 * control laid over the picture, and ClickTube hands them to the manager, which must be set before
 * OnStart for that control to be made there.
 */
#include "minigames/ballsort/CaiLo.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "minigames/ballsort/BoardManager.h"
#include "minigames/ballsort/MoveComponent.h"
#include "minigames/ballsort/OwnAnimationFormular.h"
#include "minigames/ballsort/SortBall.h"
#include "minigames/ballsort/TubeImage.h"

namespace vx {

VX_REGISTER(CaiLo);

void CaiLo::Describe(Fields& f) {
    f.Require("picture", picture);
    f.Add("count", count);
    f.Add("maxHeight", maxHeight);
    f.Add("ballDistance", ballDistance);
}

SortBall* CaiLo::getBall(int i) const {
    return i >= 0 && i < ballCount() ? listBall[i].Get() : nullptr;
}

SortBall* CaiLo::topBall() const {
    return listBall.empty() ? nullptr : listBall.back().Get();
}

// The ball rises but stays in listBall, so downTopBall can drop it back into the same slot.
SortBall* CaiLo::upTopBall() {
    SortBall* ball = topBall();
    if (ball) ball->getMove().moveTo(topPosition(), LIFT_SECONDS);
    return ball;
}

void CaiLo::downTopBall() {
    SortBall* ball = topBall();
    if (ball) ball->getMove().moveTo(ballPosition(ballCount() - 1), DROP_SECONDS, OwnAnimationFormular::EASE_OUTBOUNCE);
}

// An empty tube takes any colour. On a ball, the colours must match and there must be room: at
// maxHeight 4 a fifth ball is refused and stays where it was.
bool CaiLo::addBall(SortBall& ball, bool anim) {
    const SortBall* top = topBall();
    if (top && (top->color != ball.color || ballCount() >= maxHeight)) return false;
    doAddBall(ball, anim);
    return true;
}

// Checks neither colour nor height. undoBall relies on that, as a ball going back may land on
// another colour.
void CaiLo::doAddBall(SortBall& ball, bool anim) {
    if (ball.tubeParent && ball.tubeParent.Get() != this) ball.tubeParent->removeBall(ball);
    listBall.emplace_back(ball);
    ball.tubeParent = this;
    ball.GetObject().SetParent(&GetObject());
    if (anim) {
        ball.getMove()
            .moveTo(topPosition(), LIFT_SECONDS)
            .thenMoveTo(ballPosition(ballCount() - 1), DROP_SECONDS, OwnAnimationFormular::EASE_OUTBOUNCE);
    } else {
        ball.getMove().stopAll();
        ball.GetObject().SetPosition(ballPosition(ballCount() - 1));
    }
}

void CaiLo::forceAddBall(SortBall& ball) {
    if (ballCount() >= maxHeight) return;
    doAddBall(ball, false);
}

void CaiLo::removeBall(SortBall& ball) {
    std::erase_if(listBall, [&](const Ref<SortBall>& held) { return held.Get() == &ball || !held; });
}

// Measures against count, not maxHeight: a bought tube with maxHeight 1 and one ball is full, yet
// unfinished when count is 4.
bool CaiLo::checkFinished() const {
    if (listBall.empty()) return true;
    if (ballCount() < count) return false;
    const int colour = listBall.front()->color;
    return std::ranges::all_of(listBall, [&](const Ref<SortBall>& ball) { return ball->color == colour; });
}

Vec3 CaiLo::ballPosition(int p) const {
    // With maxHeight 4 and ballDistance 1.05, slot 0 ends up 0.1 + 0.525 = 0.625 above the tube's
    // position. An index outside 0 to 3 gives the lifted place, 4.2 + 0.58 + 0.525 = 5.305.
    const float slot = p < 0 || p >= maxHeight ? ballDistance * maxHeight + LIFT_GAP : ballDistance * p + BOTTOM_GAP;
    return Position() + Vec3(0, slot + ballDistance / 2, 0);
}

void CaiLo::setMaxHeight(int h) {
    maxHeight = h;
    if (tubeSprites && h >= 1 && h <= std::ssize(tubeSprites->listSprite))
        picture->sprite = tubeSprites->listSprite[h - 1];
    // The tap area is made again so that it fits the new picture.
    if (_tap) _tap->GetObject().Destroy();
    _tap = nullptr;
    if (IsLive()) MakeTapArea();
}

void CaiLo::setCount(int n) {
    count = n;
    // A height set earlier, such as the 1 of a bought tube, is kept.
    if (maxHeight == 0) maxHeight = n;
}

void CaiLo::setTubeTheme(TubeImage& t) {
    tubeSprites = &t;
    if (maxHeight > 0) setMaxHeight(maxHeight);
}

Button* CaiLo::TapArea() const {
    return _tap.Get();
}

void CaiLo::ClickTube() {
    if (manager) manager->onClickTube(*this);
}

void CaiLo::OnStart() {
    if (!_tap) MakeTapArea();
}

void CaiLo::MakeTapArea() {
    if (!manager || !manager->prefabTap || !manager->tapContainer) return;
    Button& tap = manager->prefabTap.Instantiate(manager->tapContainer.Get());
    tap.onClick.Add(this, &CaiLo::ClickTube);
    _tap = tap;
    FitTapArea();
}

void CaiLo::FitTapArea() {
    if (!_tap) return;
    Object& area = _tap->GetObject();
    area.name = "Tube" + std::to_string(index);
    const Object* parent = area.Parent();
    if (!parent || !picture->sprite) return;
    const Vec2 size = picture->Size();
    const Vec3 scale = GetObject().Scale();
    const Vec3 low = Position() - Vec3(size.x * scale.x / 2, 0, 0);
    const Vec3 high =
        Position() + Vec3(size.x * scale.x / 2, std::max(size.y * scale.y, ballDistance * maxHeight + 1), 0);
    // The corners go from world space into that of the control's parent, where they may swap
    // sides, hence the min and max below.
    const Vec3 a = parent->ToLocal(low);
    const Vec3 b = parent->ToLocal(high);
    RectTransform::Of(area).Cover(
        {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y))});
}

void CaiLo::OnLateUpdate() {
    FitTapArea();
}

void CaiLo::OnDestroy() {
    // The control sits under the manager's tapContainer, not under the tube, so it has to be
    // destroyed separately.
    if (_tap) _tap->GetObject().Destroy();
}

}  // namespace vx
