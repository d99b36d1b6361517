/*
 * Plays the flight of one received item whenever the object is enabled: it grows, hops aside,
 * rises and returns to the pool. OnEnable sets every starting value again, since a pooled object
 * still has those of its last flight.
 */
#include "ui/rewards/ReceiveItemPool.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float START_SCALE = 0.5f;
constexpr float END_SCALE = 0.8f;
constexpr float GROW_SECONDS = 1;
constexpr float HOP_SECONDS = 0.5f;
constexpr float RISE = 200;
constexpr float RISE_SECONDS = 1;

VX_REGISTER(ReceiveItemPool);

void ReceiveItemPool::Describe(Fields& f) {
    f.Require("root", root);
    f.Require("itemIcon", itemIcon);
    f.Require("itemName", itemName);
}

void ReceiveItemPool::OnEnable() {
    Tweens::Kill(*root);
    root->SetLocalPosition(Vec3(0));
    root->SetLocalScale(START_SCALE);
    Tweens::Scale(*root, END_SCALE, GROW_SECONDS);

    Random& random = Random::Shared();
    const bool goesLeft = RectTransform::Of(*root).AnchoredPosition().x > 0;
    const Vec3 landing{goesLeft ? random.Range(-200, -100) : random.Range(100, 200), random.Range(10, 100), 0};
    // A landing at (150, 50) is reached after 0.5 seconds, and the rise ends at (150, 250) a
    // second later. The growth takes 1 second and so is over before the object is despawned.
    Tweens::Sequence(*root)
        .Append(Tweens::LocalJump(*root, landing, static_cast<float>(random.Range(15, 30)), 2, HOP_SECONDS))
        .Append(Tweens::LocalMove(*root, landing + UP * RISE, RISE_SECONDS))
        .OnComplete([this] { Pool::Despawn(GetObject()); });
}

}  // namespace vx
