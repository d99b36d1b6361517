/*
 * Resizes the chaser's sphere trigger whenever interaction is set: endRadius once fought,
 * beginRadius before; other collider types keep their size.
 */
#include "quest/npcs/NPCMonsterFollowQuest.h"

namespace vx {

VX_REGISTER(NPCMonsterFollowQuest);

void NPCMonsterFollowQuest::SetCanInteract(bool val) {
    QuestMonster::SetCanInteract(val);
    if (auto* sphere = dynamic_cast<SphereCollider*>(trigger.Get()))
        sphere->SetRadius(FIGHTED() ? endRadius : beginRadius);
}

}  // namespace vx
