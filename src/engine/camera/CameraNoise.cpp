#include "engine/camera/CameraNoise.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// Swings a second at a frequency gain of 1.
constexpr double BASE_FREQUENCY = 1.1;

/// From -1 to 1: two sines that never fall into step, at a pace that differs from stream to stream.
float Wobble(double phase, int stream) {
    const double angle = 2 * PI * phase * (0.8 + 0.07 * stream) + 2.4 * stream;
    return static_cast<float>(0.7 * std::sin(angle) + 0.3 * std::sin(angle * std::numbers::phi));
}

}  // namespace

VX_REGISTER(CameraNoise);

void CameraNoise::Describe(Fields& f) {
    f.Add("amplitudeGain", amplitudeGain);
    f.Add("frequencyGain", frequencyGain);
    f.Add("positionReach", positionReach);
    f.Add("rotationReach", rotationReach);
}

void CameraNoise::OnUpdate() {
    _phase += Time::Delta() * frequencyGain * BASE_FREQUENCY;
}

CameraShot CameraNoise::Disturb(CameraShot shot) const {
    const auto wobble = [&](int first) {
        return Vec3(Wobble(_phase, first), Wobble(_phase, first + 1), Wobble(_phase, first + 2)) * amplitudeGain;
    };
    shot.position += shot.rotation * (wobble(0) * positionReach);
    shot.rotation *= FromEuler(wobble(3) * rotationReach);
    return shot;
}

}  // namespace vx
