#pragma once

#include <vector>

#include "quest/driver/GameObjectQuest.h"

namespace vx {

class Food;
class Quest1CollectAppleStep;

/// The apples of the first collecting step. An apple's place in `foods` is its index in the step's saved flags.
class FoodContainerQuest : public GameObjectQuest {
public:
    std::vector<Ref<Food>> foods;
    Ref<Quest1CollectAppleStep> quest1CollectAppleStep;

    void Describe(Fields& f) override;

    /// Hides the apples already taken and readies the others.
    void InitCustom();
    void OnCollectFoods(Food& food);
    /// The nearest apple still shown, the earlier one on a tie; null when none is.
    Food* GetClosestFoot(const Vec3& position) const;
};

}  // namespace vx
