/*
 * Steers the follower towards the player on each update. OnRefresh reads both bodies from the
 * manager again, so after a swap the state steers the new one; the update does no following while
 * either is empty.
 */
#include "world/scene/BasicMovementState.h"

#include "battle/creature/MonsterController.h"
#include "engine/Time.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void BasicMovementState::OnBegin() {
    RoamingState::OnBegin();
    if (_basicMovement) StartMovement(*_basicMovement);
    OnRefresh();
}

void BasicMovementState::OnRefresh() {
    _basicMovement = GameplaySceneManager::Instance()->player;
    _monsterFollow = GameplaySceneManager::Instance()->monster;
    if (_monsterFollow) _monsterFollow->StartFollow();
}

void BasicMovementState::OnUpdate() {
    RoamingState::OnUpdate();
    if (!_basicMovement || !_monsterFollow) return;
    MonsterController& follower = *_monsterFollow;
    const Following following = FollowingOf(follower);
    const Vec3 gap = _basicMovement->Position() - follower.Position();
    const float distance = SquaredLength(gap);
    // The distance is squared: a followDistance of 4 stops the follower within 2 units.
    follower.UpdateInput(distance < following.distance ? Vec3(0) : Normalized(Vec3(gap.x, 0, gap.z)));
    const float speed = std::max(following.minSpeed, distance * following.speedPerDistance);
    // With a gap of 3, a minimum of 2 and a factor of 0.5, the target is max(2, 9 * 0.5) = 4.5. A
    // 0.02 second frame moves a speed of 2 by 2% of the difference, to 2.05.
    follower.adjustedSpeed = Lerp(follower.adjustedSpeed, speed, Time::Delta());
}

void BasicMovementState::StartMovement(PlayerController& player) {
    player.StartBasicMovement();
}

BasicMovementState::Following BasicMovementState::FollowingOf(const MonsterController& follower) const {
    // The last value multiplies the squared distance; it does not cap the speed.
    return {follower.followDistance, follower.minFollowSpeed, follower.maxFollowSpeed};
}

}  // namespace vx
