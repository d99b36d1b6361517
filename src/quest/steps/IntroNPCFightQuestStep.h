#pragma once

#include "quest/driver/BaseQuestStep.h"

namespace vx {

/// The first scripted fight: a camera shot over the village with the interface hidden, then the rival's challenge.
/// Bind the shot's start and end to OnStartCamera and OnCompleteCamera, and the player's win to OnCompleteFight.
class IntroNPCFightQuestStep : public BaseQuestStep {
public:
    void Describe(Fields& f) override;

    void Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) override;
    void OnStartCamera();
    void OnCompleteCamera();
    void OnCompleteFight();
};

}  // namespace vx
