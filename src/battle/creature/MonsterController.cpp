#include "battle/creature/MonsterController.h"

#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr float BOOST_SECONDS = 0.5f;
constexpr float VOICE_REST_SECONDS = 3;

}  // namespace

VX_REGISTER(MonsterController);

void MonsterController::Describe(Fields& f) {
    BaseController::Describe(f);
    f.Add("followDistance", followDistance);
    f.Add("minFollowSpeed", minFollowSpeed);
    f.Add("maxFollowSpeed", maxFollowSpeed);
    f.Add("voiceSfx", voiceSfx);
}

void MonsterController::DoJumpBooster(float height) {
    DoJump(height);
    Timer::Schedule(this, BOOST_SECONDS, [this, usual = bonusSpeed] { bonusSpeed = usual; });
    bonusSpeed *= 2;
}

void MonsterController::SetView(const Vec3& position) {
    Park(position, NO_ROTATION);
    GetObject().SetLocalRotation(NO_ROTATION);
}

void MonsterController::EndView() {
    Capsule().SetEnabled(true);
}

void MonsterController::StartViewAction() {
    GetAnimator().OnEvolution();
}

void MonsterController::PlayVoiceSfx() {
    // A time and not a flag with a timer, which would stay set on a body that is hidden meanwhile.
    if (!voiceSfx || Time::Now() < _voiceFreeAt) return;
    _voiceFreeAt = Time::Now() + VOICE_REST_SECONDS;
    AudioManager::Instance()->PlaySoundSFX(voiceSfx);
}

}  // namespace vx
