#include "quest/steps/GuideArrowStep.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void GuideArrowStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Require("arrowTut", arrowTut);
}

void GuideArrowStep::Validate() const {
    StoryQuestStep::Validate();
    // The step only ever hides it: a stage's group shows it.
    Expect(!arrowTut->IsActive(), "the guide arrow starts hidden, for a group's eventComponent to show");
}

void GuideArrowStep::OnLateUpdate() {
    if (!arrowTut || !arrowTut->IsActiveInHierarchy() || !GameplaySceneManager::CheckIfExist()) return;
    const Ref<PlayerController> player = GameplaySceneManager::Instance()->player;
    if (!player) return;
    const Vec3 from = player->Position();
    const std::optional<Vec3> target = GuideTarget(from);
    if (!target) return arrowTut->SetActive(false);
    arrowTut->SetPosition(from);
    // Flat, so that the arrow never tips; on the target itself it keeps its heading.
    arrowTut->SetForward(Vec3(target->x - from.x, 0, target->z - from.z));
}

}  // namespace vx
