/*
 * Plays a short flight each time the icon is activated: two hops to a random landing point, a
 * straight rise, then deactivation, which readies it for the next use.
 */
#include "world/objects/FoodCollection.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float RISE = 200;

VX_REGISTER(FoodCollection);

void FoodCollection::Describe(Fields& f) {
    f.Add("timeJump", timeJump);
    f.Add("timeMove", timeMove);
    f.Add("jumpPowerInterval", jumpPowerInterval);
}

void FoodCollection::OnEnable() {
    Object& icon = GetObject();
    Random& random = Random::Shared();
    // Hops towards the middle: an icon at x = -300 that draws 150 lands 150 to the right, while
    // one at x = 300 moves left.
    const int towardsMiddle =
        RectTransform::Of(icon).AnchoredPosition().x <= 0 ? random.Range(100, 200) : random.Range(-200, -100);
    const Vec3 landing = icon.LocalPosition() + Vec3(towardsMiddle, random.Range(10, 100), 0);
    // Tweens left from an earlier activation would compete with the new ones for position and
    // scale.
    Tweens::Kill(icon);
    icon.SetLocalScale(0.5f);
    Tweens::Scale(icon, 0.8f, 1);
    Tweens::Sequence(icon)
        .Append(Tweens::LocalJump(icon, landing, random.Range(jumpPowerInterval.x, jumpPowerInterval.y), 2, timeJump))
        .Append(Tweens::LocalMove(icon, landing + UP * RISE, timeMove))
        .OnComplete([this] { SetActive(false); });
}

}  // namespace vx
