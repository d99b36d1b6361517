/*
 * Flies icons from one point to a counter and then returns itself to the pool.
 */
#include "ui/rewards/CollectionMover.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/rewards/IconFlight.h"

namespace vx {

constexpr float DISTANCE_PER_SPEED = 15;
constexpr float LINGER_SECONDS = 5;

VX_REGISTER(CollectionMover);

void CollectionMover::Describe(Fields& f) {
    f.Add("speed", speed);
    f.Require("collections", collections);
}

void CollectionMover::Show(Asset<Sprite> icon, Vec2 pos, Object& target, int max) {
    // With 8 icons, a max of 50 flies 8 and a max of 3 flies 3.
    const int count = std::min(max, static_cast<int>(collections.size()));
    StartRoutine(IEFly(std::move(icon), Vec3(pos, 0), target.Position(), count));
}

Routine CollectionMover::IEFly(Asset<Sprite> icon, Vec3 from, Vec3 to, int count) {
    // At speed 10 an icon covers 150 units a second, so a distance of 300 takes 2 seconds.
    const float seconds = glm::distance(from, to) / (speed * DISTANCE_PER_SPEED);
    for (int i = 0; i < count; ++i) {
        collections[i]->SetSprite(icon);
        IconFlight::Collect(collections[i]->GetObject(), from, to, seconds);
        co_await Seconds(IconFlight::INTERVAL);
    }
    // The last icons are still flying when the loop ends, hence the delay.
    Pool::Despawn(GetObject(), LINGER_SECONDS);
}

}  // namespace vx
