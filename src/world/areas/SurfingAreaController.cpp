/*
 * Takes the player and the following creature onto the water and back. One operation offers the
 * surfing button, whose listener starts the outward jump; another starts the jump back to land.
 * Both directions go through SendPlayer, which changes the game state, works out the landing point
 * and launches the player, and then the creature leaps towards the same point. The capsules stay
 * off during a leap and come back on in its completion.
 */
#include "world/areas/SurfingAreaController.h"

#include "battle/creature/MonsterController.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/areas/TriggerPoint.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

namespace {

constexpr float JUMP_DISTANCE = 2.75f;
constexpr float JUMP_SECONDS = 1;
constexpr float PLAYER_HEIGHT = 1;
constexpr float FOLLOWER_HEIGHT = 2;
const Vec3 BESIDE{0.2f, 0, 0};

/// The body touches nothing until it has landed. The jump moves with the frames: the physics smooths only what it
/// moves itself, so a jump in its steps would stall every few frames, and the camera with it.
Tween Leap(BaseController& body, const Vec3& to, float height, Action landed) {
    body.Capsule().SetEnabled(false);
    // The height is dropped so that the body turns only about the vertical. A jump straight up or
    // down leaves a zero vector, which has no direction to look along, so the rotation is then
    // kept.
    const Vec3 way = (to - body.Position()) * Vec3(1, 0, 1);
    if (way != Vec3(0)) body.GetObject().SetRotation(LookRotation(way));
    return Tweens::Jump(body.GetObject(), to, height, 1, JUMP_SECONDS)
        .SetEase(Ease::OutQuad)
        .OnComplete([&body, landed = std::move(landed)] {
            // The capsule is back on before the caller's action runs, so that action may switch
            // the whole body off, as Surfing does.
            body.Capsule().SetEnabled(true);
            Call(landed);
        });
}

}  // namespace

VX_REGISTER(SurfingAreaController);

void SurfingAreaController::Describe(Fields& f) {
    f.Require("pointStart", pointStart);
    f.Require("pointEnd", pointEnd);
    f.Operation("OnShowSurfing", this, &SurfingAreaController::OnShowSurfing);
    f.Operation("OnOffSurfing", this, &SurfingAreaController::OnOffSurfing);
    f.Operation("OnEndSurfing", this, &SurfingAreaController::OnEndSurfing);
}

void SurfingAreaController::OnShowSurfing() {
    GuiManager::Instance()->homeScreen->surfingBtn->SetActive(true);
    GuiManager::Instance()->homeScreen->SetListenerSurfing(Guard([this] { Surfing(); }));
}

void SurfingAreaController::OnOffSurfing() {
    GuiManager::Instance()->homeScreen->surfingBtn->SetActive(false);
}

void SurfingAreaController::Surfing() {
    const Vec3 landing = SendPlayer(GameState::Surfing, JUMP_DISTANCE, *pointEnd);
    OnOffSurfing();
    MonsterController& follower = *GameplaySceneManager::Instance()->monster;
    // The scale starts from 1 whatever an earlier tween left, and reaches half size just as the
    // jump ends and the creature is switched off.
    follower.GetObject().SetLocalScale(1);
    Tweens::Scale(follower.GetObject(), 0.5f, JUMP_SECONDS);
    Leap(follower, landing, FOLLOWER_HEIGHT, [&follower] { follower.SetActive(false); });
}

void SurfingAreaController::OnEndSurfing() {
    const Vec3 landing = SendPlayer(GameState::BasicMovement, -JUMP_DISTANCE, *pointStart);
    const GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    MonsterController& follower = *scene.monster;
    follower.SetActive(true);
    // The creature was switched off out on the water, so it is put at the player's place and grows
    // from nothing there. Growing takes 0.5 of the jump's 1 second, so it has its full size by the
    // middle of the leap.
    follower.SetTransform(scene.player->Position(), scene.player->GetObject().Rotation());
    follower.GetObject().SetLocalScale(0);
    Tweens::Scale(follower.GetObject(), 1, JUMP_SECONDS / 2);
    // The offset is in world axes and keeps the creature from landing exactly on the player.
    Leap(follower, landing + BESIDE, FOLLOWER_HEIGHT, {});
}

Vec3 SurfingAreaController::SendPlayer(GameState state, float distance, const TriggerPoint& side) const {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.ChangeState(state);
    // A negative distance goes back against the forward direction: with forward (1, 0, 0), a
    // player at x = 10 lands at 12.75, and from there -2.75 leads back to 10. The height comes
    // from the trigger point of the side being entered.
    Vec3 landing = scene.player->Position() + GetObject().Forward() * distance;
    landing.y = side.Position().y;
    Leap(*scene.player, landing, PLAYER_HEIGHT, [&scene] { scene.SaveTFDataRuntime(); });
    return landing;
}

}  // namespace vx
