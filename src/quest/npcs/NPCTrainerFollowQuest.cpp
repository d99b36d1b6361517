#include "quest/npcs/NPCTrainerFollowQuest.h"

namespace vx {

VX_REGISTER(NPCTrainerFollowQuest);

void NPCTrainerFollowQuest::Validate() const {
    QuestTrainer::Validate();
    // The area it watches; the sphere serves once it has been fought.
    ExpectTrigger<BoxCollider>("box");
}

}  // namespace vx
