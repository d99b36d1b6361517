#pragma once

#include "quest/driver/BaseQuestStep.h"

namespace vx {

/// A scene that the player watches standing still: its stages run, and after `timeIntro` seconds of real time, or at
/// NextStep, the step is done. The player walks again however the step ends.
class CutScene3DStep : public BaseQuestStep {
public:
    float timeIntro = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) override;
    void StartQuest() override;
    void AfterCompleteQuestStep() override;
    void NextStep();

protected:
    void OnDestroy() override;

private:
    void Finish();
};

}  // namespace vx
