/*
 * Throws the float, keeps it bobbing and draws the line to it. BeginAction schedules the cast, the
 * cast ends in OnLanded, which activates the catch bar and starts the bob, and EndAction cancels
 * whichever of these is under way. The float at the tip and the cast one swap visibility, so an
 * active alterDot is the sign that the line is out.
 */
#include "minigames/fishing/FishingRodController.h"

#include "battle/creature/EffectManager.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// Takes a pointer to the manager's member, so the template is read only once the manager is known
// to exist. Without a manager the effect is skipped.
void Effect(Template<> EffectManager::*effect, const Vec3& at) {
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->SpawnEffect((*effects).*effect, at, FishingRodController::EFFECT_SECONDS);
}

// Looked up at each call, since the screen may not exist yet or any more; null then.
FishingMiniGame* MiniGame() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->fishingScreen ? gui->fishingScreen->fishingMiniGame.Get() : nullptr;
}

}  // namespace

VX_REGISTER(FishingRodController);

void FishingRodController::Describe(Fields& f) {
    f.Add("offset", offset);
    f.Require("originDot", originDot);
    f.Require("alterDot", alterDot);
    f.Add("line", line);
}

void FishingRodController::OnEnable() {
    alterDot->SetActive(false);
    originDot->SetActive(true);
}

void FishingRodController::OnDestroy() {
    // Out on the water the float has left the rod, and would outlive it.
    if (alterDot && !alterDot->IsWithin(GetObject())) alterDot->Destroy();
}

void FishingRodController::BeginAction() {
    // A second cast within the delay replaces the first, so the float is not thrown twice.
    _cast.Stop();
    _cast = Timer::Schedule(this, CAST_DELAY, [this] { Cast(); });
}

void FishingRodController::Cast() {
    Object& dot = *alterDot;
    // The bob of an earlier cast loops forever and would compete with the new jump for the float's
    // position.
    Tweens::Kill(dot);
    player = GetObject().GetInParents<PlayerController>();
    if (!player) return;
    Object& body = player->GetObject();
    // The float flies free of the rod, which keeps moving with the player's arms.
    if (Object* world = body.Parent(); world && dot.Parent() != world) dot.SetParent(world);
    // Set after the change of parent, because a local scale is relative to the parent. The
    // quaternion is the identity.
    dot.SetLocalScale(1);
    dot.SetRotation(Quat(1, 0, 0, 0));
    dot.SetPosition(originDot->Position());
    dot.SetActive(true);
    originDot->SetActive(false);
    // For a player at the origin facing +z and a zero offset, the float lands at (0, 0, 2).
    const Vec3 target = body.Position() + CAST_REACH * body.Forward() + offset;
    Tweens::Jump(dot, target, CAST_HEIGHT, 1, CAST_SECONDS).SetEase(Ease::OutQuad).OnComplete(Guard([this] {
        OnLanded();
    }));
}

void FishingRodController::OnLanded() {
    Object& dot = *alterDot;
    Effect(&EffectManager::waterSplashEffect, dot.Position());
    if (FishingMiniGame* game = MiniGame()) game->SetActive(true);
    // Measured once, before the bob starts, so that each loop returns to the same height and does
    // not drift. From a rest of 1 the float rises to 1.13 in one second and sinks back to 1 in the
    // next, with a ripple at both ends.
    const float rest = dot.LocalPosition().y;
    const auto ripple = Guard([this] { Effect(&EffectManager::waterRippleEffect, alterDot->Position()); });
    Tweens::Sequence(dot)
        .Append(Tweens::LocalMove(dot, Tweens::Axis::Y, rest + BOB_HEIGHT, BOB_SECONDS).SetEase(Ease::InOutSine))
        .AppendCallback(ripple)
        .Append(Tweens::LocalMove(dot, Tweens::Axis::Y, rest, BOB_SECONDS).SetEase(Ease::InOutSine))
        .AppendCallback(ripple)
        .SetLoops(Tween::FOREVER);
}

bool FishingRodController::Pull() {
    // A missing mini-game counts as a finished catch, so a pull cannot wait for one that will
    // never end.
    const bool isComplete = !MiniGame() || MiniGame()->IsCatchComplete;
    if (alterDot->IsActive()) {
        Effect(&EffectManager::waterRippleEffect, alterDot->Position());
        if (isComplete) Effect(&EffectManager::waterSplashEffect, alterDot->Position());
    }
    return isComplete;
}

void FishingRodController::EndAction() {
    // A cast still waiting out its delay would otherwise throw the float after fishing is over.
    // The null checks let this run while the rod's objects are being torn down.
    _cast.Stop();
    if (!alterDot) return;
    Tweens::Kill(*alterDot);
    alterDot->SetActive(false);
    if (originDot) originDot->SetActive(true);
}

void FishingRodController::OnLateUpdate() {
    if (!line) return;
    const bool isOut = alterDot->IsActive();
    line->SetActive(isOut);
    if (!isOut) return;
    // The line sags a little between the tip and the float.
    const Vec3 tip = originDot->Position();
    const Vec3 dot = alterDot->Position();
    // With the tip at (0, 2, 0) and the float at (0, 0, 2), the midpoint (0, 1, 1) drops to (0,
    // 0.75, 1). The two points between are halfway along each half, so the line bends only at the
    // middle.
    const Vec3 middle = (tip + dot) * 0.5f - Vec3(0, 0.25f, 0);
    line->worldSpace = true;
    line->points = {tip, (tip + middle) * 0.5f, middle, (middle + dot) * 0.5f, dot};
}

}  // namespace vx
