#pragma once

#include "quest/npcs/NPCTrainerNormalQuest.h"

namespace vx {

class Quest18FightNPCStep;

/// One of several trainers that a step asks the player to beat in any order. Whether it is beaten is the step's saved
/// flag `npcSaveID`, so a beaten trainer neither fights nor is pointed at again, also after a restart.
class NPCTrainerNormalQuest18 : public NPCTrainerNormalQuest {
public:
    Ref<Quest18FightNPCStep> quest18FightNPCStep;
    int npcSaveID = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    bool CanFight() const override;
    bool IsNavigate() const override;
    void OnLoseFight() override;

private:
    bool Beaten() const;
};

}  // namespace vx
