#pragma once

#include "engine/assets/Asset.h"
#include "world/creation/IView.h"
#include "world/player/BaseController.h"
#include "world/player/BodyRoles.h"

namespace vx {

class AudioClip;

/// The body of one creature: the player's follower, a wild one, or one on a preview stage.
// TODO(battle): its stats, its HUD and overhead sign, and fighting.
class MonsterController : public BaseController, public IFollow, public IView {
public:
    /// The squared distance to the player below which a follower stands still.
    float followDistance = 0.3f;
    float minFollowSpeed = 1;
    /// The speed factor for each unit of squared distance.
    float maxFollowSpeed = 2;
    Asset<AudioClip> voiceSfx;

    void Describe(Fields& f) override;

    void StartFollow() override {}
    void UpdateInput(const Vec3& input) override { SetInputDirection(input); }
    void SetInstantPosition(const Vec3& position) override { SetPosition(position); }
    /// Jumps, at twice the speed for a moment.
    void DoJumpBooster(float height) override;

    void SetView(const Vec3& position) override;
    void EndView() override;
    void StartViewAction() override;

    /// Calls out, unless it has just done so.
    void PlayVoiceSfx();

private:
    double _voiceFreeAt = 0;
};

}  // namespace vx
