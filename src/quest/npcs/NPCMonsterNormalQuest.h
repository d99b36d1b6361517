#pragma once

#include "quest/npcs/QuestMonster.h"
#include "world/npc/NpcMonsterNormal.h"

namespace vx {

/// A wild creature that a step puts in the player's way.
class NPCMonsterNormalQuest : public QuestMonster<NpcMonsterNormal> {};

}  // namespace vx
