/*
 * Keeps an arrow at the player's position and turns it each update towards the closest remaining
 * food. RemoveFood shrinks the list that the update searches, and emptying it destroys the whole
 * tutorial object.
 */
#include "world/objects/FoodTutorial.h"

#include "engine/fields/Fields.h"
#include "world/objects/Food.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(FoodTutorial);

void FoodTutorial::Describe(Fields& f) {
    f.Require("tutRoot", tutRoot);
    f.Require("tutArrow", tutArrow);
    f.Add("foods", foods);
}

void FoodTutorial::RemoveFood(Food& food) {
    const auto listed = std::ranges::find_if(foods, [&](const Ref<Food>& each) { return each.Get() == &food; });
    // A food that is not listed is ignored, so removing one twice does nothing.
    if (listed == foods.end()) return;
    foods.erase(listed);
    food.SetActive(false);
    if (foods.empty()) GetObject().Destroy();
}

void FoodTutorial::OnUpdate() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || !scene->player || foods.empty()) return;
    const Vec3 player = scene->player->Position();
    tutRoot->SetPosition(player);

    const Food* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ref<Food>& food : foods) {
        if (!food) continue;
        const Vec3 away = food->Position() - player;
        // The squared distance is enough for comparing: offsets (3, 0, 4) and (6, 0, 0) give 25
        // and 36, so the first is nearer.
        const float distance = glm::dot(away, away);
        if (!nearest || distance < nearestDistance) nearest = food.Get(), nearestDistance = distance;
    }
    // Facing nothing keeps the arrow as it was.
    if (nearest) tutArrow->SetForward((nearest->Position() - player) * Vec3(1, 0, 1));
}

}  // namespace vx
