#pragma once

#include "quest/driver/BaseQuestStep.h"

namespace vx {

class TimelinePlayer;

/// A flight over the town: it brings the map and its music up and plays its timeline, whose last signal calls
/// OnEvent_CompleteCutscene to move the step on.
class IntroCityCutSceneQuestStep : public BaseQuestStep {
public:
    Ref<TimelinePlayer> playableDirector;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) override;
    void StartQuest() override;
    void AfterCompleteQuestStep() override;
    void OnEvent_StartCutscene() {}
    void OnEvent_CompleteCutscene();

protected:
    void OnDestroy() override;
};

}  // namespace vx
