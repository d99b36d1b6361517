#pragma once

#include <vector>

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

class Food;

/// Now and then drops a handful of apples around itself. Nothing drops or vanishes while it is culled.
class FoodSpawner : public CulledComponent {
public:
    void Init(const FoodSpawnerDataConfig& foodSpawnerData);
    void ClearAllFoods();
    void DespawnFood(Food& food);
    Vec3 RandomCircle(const Vec3& center) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void AutoSpawnFoods(float time);
    void DrawDelay();
    void Drop(Food& food, const Vec3& endPos) const;

    FoodSpawnerDataConfig _tuning{
        .spawnAmmountInterval = {8, 12}, .spawnDelayTimeInterval = {20, 30}, .radius = 5, .despawnTime = 20};
    float _spawnTimeLeft = 0;
    std::vector<Ref<Food>> _listFood;
};

}  // namespace vx
