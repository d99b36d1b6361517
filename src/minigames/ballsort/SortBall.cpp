/*
 * Paints a ball from its theme's picture list and runs the cover that hides its colour. The colour
 * and theme may be set in either order, since each setter repaints once both are known.
 */
#include "minigames/ballsort/SortBall.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ballsort/BallImage.h"
#include "minigames/ballsort/CaiLo.h"
#include "minigames/ballsort/MoveComponent.h"

namespace vx {

VX_REGISTER(SortBall);

void SortBall::Describe(Fields& f) {
    f.Require("image", image);
    f.Require("hide", hide);
    f.Add("color", color);
}

// The number is kept even when no picture fits it, so a later theme can still paint it.
void SortBall::setColor(int c) {
    color = c;
    if (ballImage && c >= 0 && c < std::ssize(ballImage->listSprite)) image->sprite = ballImage->listSprite[c];
}

void SortBall::setBallTheme(BallImage& theme) {
    ballImage = &theme;
    if (color >= 0) setColor(color);
}

void SortBall::hideColor() {
    isHide = true;
    // A fade still running would otherwise switch the new cover off when it ends.
    _reveal.Stop();
    hide->color = WHITE;
    hide->SetActive(true);
}

void SortBall::showColor() {
    if (!isHide) return;
    isHide = false;
    _reveal = StartRoutine(IEReveal());
}

Routine SortBall::IEReveal() {
    for (float t = 0; t < REVEAL_SECONDS; t += Time::Delta()) {
        // Halfway, at 0.15 s, the cover's alpha is 0.5 and its scale is 1.2.
        hide->color.a = 1 - t / REVEAL_SECONDS;
        hide->GetObject().SetLocalScale(1 + 0.4f * t / REVEAL_SECONDS);
        co_await NextFrame();
    }
    hide->SetActive(false);
    hide->GetObject().SetLocalScale(1);
}

MoveComponent& SortBall::getMove() const {
    return GetObject().Require<MoveComponent>();
}

}  // namespace vx
