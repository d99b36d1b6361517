/*
 * Moves an icon in two stages, a hop to a random side and a flight to its target. Hop returns its
 * tween so that callers can chain the next stage.
 */
#include "ui/rewards/IconFlight.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float HOP_HEIGHT = 20;
constexpr int HOPS = 2;
constexpr float HOP_SECONDS = 0.5f;
constexpr float GROW_SECONDS = 0.15f;
constexpr float COLLECT_SPREAD = 200;

Tween IconFlight::Hop(Object& icon, const Vec3& from, float spread) {
    Tweens::Kill(icon);
    icon.SetPosition(from);
    const Vec3 landing = icon.LocalPosition() + RIGHT * Random::Shared().Range(-spread, spread);
    return Tweens::LocalJump(icon, landing, HOP_HEIGHT, HOPS, HOP_SECONDS);
}

void IconFlight::Collect(Object& icon, const Vec3& from, const Vec3& to, float seconds) {
    icon.SetActive(true);
    icon.SetLocalScale(0);
    Hop(icon, from, COLLECT_SPREAD).OnComplete([&icon, to, seconds] {
        // Both callbacks hold the icon by reference, so it must outlive the flight.
        Tweens::Move(icon, to, seconds).OnComplete([&icon] { icon.SetActive(false); });
    });
    // Has to follow Hop, which kills the icon's running tweens and would end the growth too.
    Tweens::Scale(icon, 1, GROW_SECONDS);
}

}  // namespace vx
