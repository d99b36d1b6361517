#pragma once

#include "map/screens/MapPoints.h"

namespace vx {

class BaseQuestStep;

/// The target of a current quest step on a world's map. Tapping its button makes its quest the one that is followed.
class MinimapQuestStepIndicator : public MinimapInteractable {
public:
    /// Shows while its quest is the one that is followed.
    Ref<Object> indicatorQuest;

    void Describe(Fields& f) override;

    std::string InteractableName() const override { return _questName; }
    /// The step whose target it shows.
    void SetQuestStep(BaseQuestStep& questStep);
    /// Names the step's quest and shows whether it is followed. Without a step it does nothing.
    void Refresh();
    void OnQuestStepSelected();

private:
    std::string _questName = "Quest";
    Ref<BaseQuestStep> _questStep;
};

}  // namespace vx
