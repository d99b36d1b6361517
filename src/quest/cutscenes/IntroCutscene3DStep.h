#pragma once

#include "quest/driver/BaseQuestStep.h"

namespace vx {

/// A shot of the world that the step's stage plays while the player looks on: after `timeIntro` seconds of real time,
/// or at NextStep if that comes first, the step moves on by one stage. Only one of the two moves it.
class IntroCutscene3DStep : public BaseQuestStep {
public:
    float timeIntro = 6;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) override;
    void StartQuest() override;
    void AfterCompleteQuestStep() override;
    void NextStep();

protected:
    void OnDestroy() override;

private:
    bool _hasMovedOn = false;
};

}  // namespace vx
