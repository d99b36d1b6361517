#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Food;

/// An arrow at the player's feet that points at the nearest of some foods, until none is left.
class FoodTutorial : public Component {
public:
    /// Follows the player.
    Ref<Object> tutRoot;
    /// Turns under it.
    Ref<Object> tutArrow;
    std::vector<Ref<Food>> foods;

    void Describe(Fields& f) override;

    /// Hides the food and stops pointing at it. With the last one the tutorial leaves the scene.
    void RemoveFood(Food& food);

private:
    void OnUpdate() override;
};

}  // namespace vx
