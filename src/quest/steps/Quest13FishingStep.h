#pragma once

#include "quest/steps/GuideArrowStep.h"

namespace vx {

/// The first fishing: the arrow leads to the spot, and each cast is guided until the player has won the fight
/// against a fished creature. A cast that catches nothing leaves the guidance for the next. Bind the fishing
/// stage's start to OnStartQuest.
class Quest13FishingStep : public GuideArrowStep {
public:
    Ref<Object> fishingPosition;

    void Describe(Fields& f) override;

    void OnStartQuest();
    void OnBeginFishing();
    void OnEndFishing() {}
    void OnCatchFishing();
    void OnWinFishingCallback();

protected:
    std::optional<Vec3> GuideTarget(const Vec3& player) override;
};

}  // namespace vx
