/*
 * Counts down in-game time and, at zero, spawns a random number of apples that tumble out around
 * the spawner. Each apple gets DespawnFood as its callback, so collecting it and timing out both
 * take it off the list and return it to the pool. The timer callback is registered only while the
 * component is enabled.
 */
#include "world/objects/FoodSpawner.h"

#include "core/data/AssetsSO.h"
#include "core/services/IngameTimeCounter.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "world/objects/Food.h"

namespace vx {

VX_REGISTER(FoodSpawner);

void FoodSpawner::Init(const FoodSpawnerDataConfig& foodSpawnerData) {
    _tuning = foodSpawnerData;
    GetObject().SetLocalPosition(_tuning.localPosition);
    // Drawn after the tuning is copied, because the delay comes from its interval.
    DrawDelay();
}

void FoodSpawner::ClearAllFoods() {
    // The list is emptied before the first despawn, so the loop walks its own copy and nothing can
    // alter it midway.
    for (const auto& food : std::exchange(_listFood, {})) Pool::Despawn(food->GetObject());
}

void FoodSpawner::DespawnFood(Food& food) {
    std::erase_if(_listFood, [&](const auto& listed) { return listed.Get() == &food; });
    Pool::Despawn(food.GetObject());
}

Vec3 FoodSpawner::RandomCircle(const Vec3& center) const {
    const Vec2 offset = Random::Shared().InsideCircle() * _tuning.radius;
    return center + Vec3(offset.x, 0, offset.y);
}

void FoodSpawner::OnEnable() {
    IngameTimeCounter::Instance()->AddEventCounterCallBack(this, &FoodSpawner::AutoSpawnFoods);
}

void FoodSpawner::OnDisable() {
    if (IngameTimeCounter::CheckIfExist())
        IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &FoodSpawner::AutoSpawnFoods);
}

void FoodSpawner::AutoSpawnFoods(float time) {
    _spawnTimeLeft -= time;
    if (_spawnTimeLeft > 0) return;
    // A fresh delay replaces the remainder, so an overshoot is not carried over: a timer at -0.4
    // simply starts again from the new draw.
    DrawDelay();
    const Template<>& apple = AssetsSO::Instance()->GetFoodCurrencyAsset().prefab;
    for (int left = Random::Shared().Range(_tuning.spawnAmmountInterval.x, _tuning.spawnAmmountInterval.y); left > 0;
         --left) {
        Food& food = Pool::Spawn(apple, Position() + UP, NO_ROTATION, &GetObject()).Require<Food>();
        food.Init(_tuning.despawnTime, true, std::bind_front(&FoodSpawner::DespawnFood, this));
        // The apple may have been enabled during Spawn, before Init gave it a lifetime, so the
        // countdown is started again with the new values.
        food.StartDespawn();
        _listFood.emplace_back(food);
        Drop(food, RandomCircle(Position()));
    }
}

void FoodSpawner::DrawDelay() {
    _spawnTimeLeft = Random::Shared().Range(_tuning.spawnDelayTimeInterval.x, _tuning.spawnDelayTimeInterval.y);
}

void FoodSpawner::Drop(Food& food, const Vec3& endPos) const {
    constexpr float ROLL = 0.3f;
    Object& apple = food.GetObject();
    const Vec3 away = endPos - Position();
    // The apple rolls 0.3 further outwards after landing: a landing point 4 units out gives a rest
    // point 4.3 out. A zero offset has no direction and cannot be normalised, so it stays put.
    const Vec3 rest = away == Vec3(0) ? endPos : endPos + glm::normalize(away) * ROLL;
    apple.SetLocalScale(0);
    Tweens::Sequence(apple)
        .Append(Tweens::Jump(apple, endPos, 0.5f, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Jump(apple, rest, 0.1f, 3, 1.2f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(apple, 1, 0.3f));
}

}  // namespace vx
