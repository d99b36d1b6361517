/*
 * Keeps the apples on show in line with the step's flags. InitCustom reads the flags to hide or
 * arm each apple, and OnCollectFoods writes them back when one is picked.
 */
#include "quest/steps/FoodContainerQuest.h"

#include "engine/fields/Fields.h"
#include "quest/steps/Quest1CollectAppleStep.h"
#include "world/objects/Food.h"

namespace vx {

VX_REGISTER(FoodContainerQuest);

void FoodContainerQuest::Describe(Fields& f) {
    GameObjectQuest::Describe(f);
    f.Require("foods", foods);
    f.Require("quest1CollectAppleStep", quest1CollectAppleStep);
}

void FoodContainerQuest::InitCustom() {
    for (int i = 0; i < std::ssize(foods); ++i) {
        Food& food = *foods[i];
        const bool taken = quest1CollectAppleStep->IsAppleTaken(i);
        food.SetActive(!taken);
        // The index given here must come back as food.id, since OnCollectFoods uses that to mark
        // the flag.
        if (!taken) food.InitQuest(i, Guard([this](Food& taken) { OnCollectFoods(taken); }));
    }
}

void FoodContainerQuest::OnCollectFoods(Food& food) {
    food.SetActive(false);
    quest1CollectAppleStep->OnAppleTaken(food.id);
    // Called after the flag is set, so the step sees the new state.
    quest1CollectAppleStep->OnFoodChanged();
}

Food* FoodContainerQuest::GetClosestFoot(const Vec3& position) const {
    Food* closest = nullptr;
    float best = 0;
    for (const Ref<Food>& food : foods) {
        if (!food || !food->IsActiveInHierarchy()) continue;
        // Squared distances keep the order without a root: 3 and 4 away compare as 9 and 16.
        const float distance = SquaredLength(food->Position() - position);
        if (!closest || distance < best) {
            closest = food.Get();
            best = distance;
        }
    }
    return closest;
}

}  // namespace vx
