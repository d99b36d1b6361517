#pragma once

#include "quest/steps/GuideArrowStep.h"

namespace vx {

/// Guards to beat in any order. Each one's saved flag is set when it is beaten, and the arrow leads to the nearest
/// one left. List exactly `npcNeedFightCount` of them in `npcsInQuestStep`, each with its place there as its
/// `npcSaveID`, and bind InitCustom to `customInits`.
class Quest18FightNPCStep : public GuideArrowStep {
public:
    int npcNeedFightCount = 1;

    void Describe(Fields& f) override;
    void Validate() const override;

    void InitCustom();
    /// Moves on once every guard is beaten; before that it changes nothing.
    void OnCompleteFight();

    /// The saved flags, one per guard, which the guards read and set.
    using BaseQuestStep::QuestStepBitDigits;

protected:
    std::optional<Vec3> GuideTarget(const Vec3& player) override;
};

}  // namespace vx
